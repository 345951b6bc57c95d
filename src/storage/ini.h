#pragma once
// INI text on strings: sections of key=value lines. The file layer only
// moves these strings to and from disk.
//
// Reading is forgiving: blank lines, lines starting with ';' or '#', lines
// without '=' and entries before the first section are skipped; keys and
// values are trimmed, one pair of double quotes around a value is removed, a
// repeated key keeps its last value (in its first place) and a repeated
// section continues the first one. Writing gives text that reads back as the
// same document.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tw {

class IniSection {
 public:
  explicit IniSection(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  // The value of `key`, or nullptr when the section has no such key.
  const std::string* find(std::string_view key) const;
  // Sets `key`, keeping its place if it is already there.
  void set(std::string key, std::string value);

  bool operator==(const IniSection& other) const {
    return name_ == other.name_ && entries_ == other.entries_;
  }

 private:
  std::string name_;
  std::vector<std::pair<std::string, std::string>> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

class IniDocument {
 public:
  const std::vector<IniSection>& sections() const { return sections_; }
  // The section called `name`, or nullptr.
  const IniSection* find(std::string_view name) const;
  // The section called `name`, added at the end if it is not there yet.
  IniSection& section(std::string_view name);

  bool operator==(const IniDocument& other) const { return sections_ == other.sections_; }

 private:
  std::vector<IniSection> sections_;
  std::unordered_map<std::string, std::size_t> index_;
};

IniDocument parseIni(std::string_view text);
std::string writeIni(const IniDocument& doc);

}  // namespace tw
