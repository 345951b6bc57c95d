/*
 * Parses INI text into ordered sections and entries, and writes them back out. Both live in
 * vectors in order of first appearance, and a hash map beside each vector holds positions in it,
 * so lookups need no scan. Positions stay valid as a vector grows, but pointers and references
 * handed out here last only until the next addition.
 */
#include "storage/ini.h"

namespace tw {

namespace {

bool isBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool isQuoted(std::string_view s) {
  return s.size() >= 2 && s.front() == '"' && s.back() == '"';
}

}  // namespace

const std::string* IniSection::find(std::string_view key) const {
  const auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void IniSection::set(std::string key, std::string value) {
  // The index takes its own copy of the key, so the key can still be moved into the entry; the
  // size before the append is the new entry's position.
  const auto [it, added] = index_.emplace(key, entries_.size());
  if (added) {
    entries_.emplace_back(std::move(key), std::move(value));
  } else {
    entries_[it->second].second = std::move(value);
  }
}

const IniSection* IniDocument::find(std::string_view name) const {
  const auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

IniSection& IniDocument::section(std::string_view name) {
  const auto [it, added] = index_.emplace(std::string(name), sections_.size());
  if (added) sections_.emplace_back(std::string(name));
  return sections_[it->second];
}

IniDocument parseIni(std::string_view text) {
  IniDocument doc;
  IniSection* current = nullptr;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // The last line may lack a newline; the rest of the text is then consumed and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // A header without its closing bracket starts no section.
      const std::size_t close = line.find(']');
      // Adding a section may move the earlier ones, but `current` is replaced in the same
      // statement, so it never keeps an old place.
      current =
          close == std::string_view::npos ? nullptr : &doc.section(trim(line.substr(1, close - 1)));
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || current == nullptr) continue;
    const std::string_view key = trim(line.substr(0, eq));
    std::string_view value = trim(line.substr(eq + 1));
    if (key.empty()) continue;
    // Quotes come off after trimming, so blanks inside them survive.
    if (isQuoted(value)) value = value.substr(1, value.size() - 2);
    current->set(std::string(key), std::string(value));
  }
  return doc;
}

std::string writeIni(const IniDocument& doc) {
  std::string out;
  for (const IniSection& s : doc.sections()) {
    if (!out.empty()) out += '\n';
    out += '[';
    out += s.name();
    out += "]\n";
    for (const auto& [key, value] : s.entries()) {
      out += key;
      out += '=';
      // Quotes keep a value that looks quoted, or has blanks at its ends,
      // the same through a read.
      if (isQuoted(value) ||
          (!value.empty() && (isBlank(value.front()) || isBlank(value.back())))) {
        out += '"';
        out += value;
        out += '"';
      } else {
        out += value;
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace tw
