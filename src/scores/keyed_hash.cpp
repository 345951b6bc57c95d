/*
 * Wraps OpenSSL's hashing and random source for keys, tokens and step seeds. OpenSSL failures
 * become exceptions, so no caller goes on with a half-filled digest. stepSeed builds one message
 * and passes it to hmacSha256, so equal inputs give equal seeds; tokenMatches hashes a token and
 * leaves the comparison to sameSecret.
 */
#include "scores/keyed_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace tw::scores {

Digest hmacSha256(const std::string& key, const std::string& message) {
  Digest out{};
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), out.data(),
            &length) ||
      length != out.size())
    throw std::runtime_error("HMAC-SHA-256 failed");
  return out;
}

std::string hexOf(const std::uint8_t* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    // The high four bits come first: the byte 167 gives 10 and 7, written "a7".
    hex.push_back(kDigits[data[i] >> 4]);
    hex.push_back(kDigits[data[i] & 15]);
  }
  return hex;
}

std::string sha256Hex(const std::string& text) {
  Digest out{};
  unsigned int length = 0;
  if (!EVP_Digest(text.data(), text.size(), out.data(), &length, EVP_sha256(), nullptr) ||
      length != out.size())
    throw std::runtime_error("SHA-256 failed");
  return hexOf(out.data(), out.size());
}

std::string randomHex(std::size_t bytes) {
  std::vector<std::uint8_t> buffer(bytes);
  if (RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1)
    throw std::runtime_error("the secure random source failed");
  return hexOf(buffer.data(), buffer.size());
}

bool sameSecret(const std::string& a, const std::string& b) {
  // The sizes must agree first, because CRYPTO_memcmp reads a.size() bytes from both texts.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool tokenMatches(const std::string& token, const std::string& storedHash) {
  // sha256Hex gives 64 lower-case digits, so a stored hash cut short or in upper case does not
  // match.
  return sameSecret(sha256Hex(token), storedHash);
}

Digest stepSeed(const std::string& serviceKey, const std::string& campaignSecret,
                const std::string& campaignId, const std::string& stepLabel) {
  // Length-prefixed parts, so no two (secret, id, label) give one message.
  std::string message = "tenweeks step";
  // Secret "ab" with id "c" adds "2:ab" and "1:c" on lines of their own, while "a" with "bc" adds
  // "1:a" and "2:bc". Changing the order or the format changes the seeds.
  for (const std::string* part : {&campaignSecret, &campaignId, &stepLabel}) {
    message += '\n' + std::to_string(part->size()) + ':';
    message += *part;
  }
  return hmacSha256(serviceKey, message);
}

}  // namespace tw::scores
