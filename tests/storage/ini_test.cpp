/*
 * Checks that INI text is read leniently, with unusable lines skipped instead of failing the whole
 * text, and that a written document reads back equal.
 */
#include "storage/ini.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(IniText, ReadsSectionsKeysAndValues) {
  const IniDocument doc = parseIni(
      "ignored=before any section\n"
      "; a comment\r\n"
      "[savegame]\r\n"
      "  savmneme = 131417 \r\n"
      "no equals sign here\n"
      "quoted=\"131415.75\"\n"
      "=no key\n"
      "eq=a=b\n"
      "[broken\n"
      "lost=1\n"
      "[nopar]\n"
      "x=1\n"
      "[savegame]\n"
      "savmneme=131418\n"
      "last=\n");
  // The second [savegame] adds to the first instead of making a third section. The unclosed
  // [broken also ends the section before it, so lost=1 belongs nowhere.
  ASSERT_EQ(doc.sections().size(), 2u);
  const IniSection* main = doc.find("savegame");
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->find("savmneme"), nullptr);
  EXPECT_EQ(*main->find("savmneme"), "131418");          // the repeated key's last value
  EXPECT_EQ(main->entries().front().first, "savmneme");  // in its first place
  EXPECT_EQ(*main->find("quoted"), "131415.75");
  EXPECT_EQ(*main->find("eq"), "a=b");
  EXPECT_EQ(*main->find("last"), "");
  EXPECT_EQ(main->find("ignored"), nullptr);
  EXPECT_EQ(main->find("lost"), nullptr);
  EXPECT_EQ(doc.find("broken"), nullptr);
  EXPECT_EQ(*doc.find("nopar")->find("x"), "1");
}

TEST(IniText, WritesWhatItReads) {
  IniDocument doc;
  IniSection& s = doc.section("para");
  s.set("plain", "131417");
  s.set("spaced", " padded ");
  // Reading strips the outer quotes of a value, so the writer has to protect quotes that belong to
  // it.
  s.set("quoted", "\"q\"");
  s.set("empty", "");
  doc.section("");
  const std::string text = writeIni(doc);
  EXPECT_EQ(text.substr(0, 20), "[para]\nplain=131417\n");
  EXPECT_EQ(parseIni(text), doc);
}

TEST(IniText, ArbitraryBytesGiveNoSection) {
  // The length is given because the first byte is zero and would otherwise end the string at once.
  const std::string bytes("\x00\xff\x7f[\n]=\x01", 8);
  const IniDocument doc = parseIni(bytes);
  EXPECT_EQ(doc.find("savegame"), nullptr);
}

}  // namespace
}  // namespace tw
