#pragma once
// The service's secrets: keyed hashes, digests and fresh random values.
#include <array>
#include <cstdint>
#include <string>

namespace tw::scores {

using Digest = std::array<std::uint8_t, 32>;

// HMAC-SHA-256 of `message` under `key`.
Digest hmacSha256(const std::string& key, const std::string& message);
// SHA-256 of `text`, in lower-case hex.
std::string sha256Hex(const std::string& text);
// `bytes` bytes from the system's secure source, in lower-case hex; throws
// std::runtime_error when the source fails.
std::string randomHex(std::size_t bytes);
std::string hexOf(const std::uint8_t* data, std::size_t size);
// Compares two texts in time that does not depend on where they differ.
bool sameSecret(const std::string& a, const std::string& b);
// Whether `token` is the campaign's: its hash against the whole of the hash
// the campaign keeps (`storedHash`, in lower-case hex).
bool tokenMatches(const std::string& token, const std::string& storedHash);

// The seed of one step of a campaign: a keyed hash, under the service's
// key, of the campaign's secret, its id and the step's label. Every step
// draws from a seed of its own, so the draws of one step tell nothing
// about another's.
Digest stepSeed(const std::string& serviceKey, const std::string& campaignSecret,
                const std::string& campaignId, const std::string& stepLabel);

}  // namespace tw::scores
