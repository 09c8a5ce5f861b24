/*
 * Exercises the zip layer in both directions: path rules, archives built in memory by
 * ArchiveWriter, and reading them back with ArchiveReader. Good archives must return the same
 * bytes in the same order, while damaged, oversized or badly named ones must give an error text
 * and no entries. Since the writer itself refuses bad names, those archives are built with libzip
 * directly.
 */
#include <zip.h>

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ArchivePath.h"
#include "engine/content/ArchiveReader.h"
#include "engine/content/ArchiveWriter.h"

namespace eng {
namespace {

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// An archive written by libzip itself, so that names the writer refuses can be tested.
Bytes rawArchive(const std::vector<std::pair<std::string, std::string>>& files) {
  // The archive is written into a libzip buffer source instead of a file, and the finished bytes
  // are copied out of that buffer.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  // zip_close drops the archive's reference to the source. This extra one keeps the buffer alive
  // so it can be read afterwards, and zip_source_free below gives it back.
  zip_source_keep(buffer);
  for (const auto& [name, text] : files) {
    // The final 0 means libzip neither copies nor frees the text; it reads it during zip_close, so
    // files must stay alive until then.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  zip_close(archive);
  // The size is known only after zip_close has written the archive, so the output is sized here.
  zip_stat_t stat;
  zip_source_stat(buffer, &stat);
  Bytes out(stat.size);
  zip_source_open(buffer);
  zip_source_read(buffer, out.data(), out.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return out;
}

TEST(ArchivePathTest, AcceptsOnlyRelativePathsInsideTheArchive) {
  const std::pair<const char*, bool> cases[] = {
      {"package.json", true},  {"scenes/MainMenu.json", true}, {"a/b/c.png", true},  {"", false},
      {"/etc/passwd", false},  {"../up.json", false},          {"a/../../b", false}, {"a/./b", false},
      {"a//b", false},         {"a\\b", false},                {"C:/x", false},      {"dir/", false}};
  // The whole path is judged, not just its start: a step up in the middle, a "." part, an empty
  // part, a backslash, a drive letter and a trailing slash are all refused.
  for (const auto& [name, safe] : cases) EXPECT_EQ(ArchivePath::isSafe(name), safe) << name;
}

TEST(ArchivePathTest, StemDropsFolderAndExtension) {
  // Only a dot in the last part counts, so "a/b.c/d" gives "d", and a leading dot starts a name
  // rather than an extension, so ".hidden" stays whole.
  const std::pair<const char*, const char*> cases[] = {
      {"scenes/MainMenu.json", "MainMenu"}, {"GamePlay.json", "GamePlay"}, {"a/b.c/d", "d"},
      {"sprites/face_10_club.png", "face_10_club"}, {"x/.hidden", ".hidden"}};
  for (const auto& [path, stem] : cases) EXPECT_EQ(ArchivePath::stem(path), stem) << path;
}

TEST(ArchiveTest, WrittenEntriesReadBackInOrderWithTheirBytes) {
  ArchiveWriter writer;
  Bytes picture(5000);
  // The cast wraps at 256, so the picture covers every byte value, zero included.
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(writer.add("package.json", bytesOf("{}")));
  ASSERT_TRUE(writer.add("sprites/a.png", picture, ArchiveWriter::Compression::Store));
  ASSERT_TRUE(writer.add("empty.txt", {}));
  // A duplicate and an unsafe name are refused one by one without spoiling the writer: the archive
  // still finishes, with the three good entries.
  EXPECT_FALSE(writer.add("package.json", bytesOf("again")));
  EXPECT_FALSE(writer.add("../escape", bytesOf("x")));
  const auto archive = writer.finish();
  ASSERT_TRUE(archive);
  EXPECT_EQ(writer.finish(), archive);  // reproducible bytes

  const auto read = ArchiveReader::read(*archive);
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.entries.size(), 3u);
  EXPECT_EQ(read.entries[0].name, "package.json");
  EXPECT_EQ(read.entries[0].data, bytesOf("{}"));
  EXPECT_EQ(read.entries[1].data, picture);
  EXPECT_TRUE(read.entries[2].data.empty());
}

TEST(ArchiveTest, RefusesDamagedOrHostileArchives) {
  ArchiveWriter writer;
  writer.add("scenes/a.json", bytesOf(std::string(3000, 'a')));
  const Bytes good = *writer.finish();
  // A zip keeps its directory at the end, so losing the second half loses the directory and the
  // archive cannot be opened at all.
  Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  Bytes flipped = good;
  // A local zip header has 30 fixed bytes, then the 13 of the name, so this flips byte 47. The
  // directory at the end is intact: the archive opens and the damage shows only when the entry is
  // read.
  flipped[30 + std::string("scenes/a.json").size() + 4] ^= 0xFF;  // inside the compressed data

  const std::pair<Bytes, const char*> cases[] = {
      {bytesOf("definitely not a zip archive"), "not a readable zip"},
      {{}, "not a readable zip"},
      {truncated, "not a readable zip"},
      {rawArchive({{"../outside.txt", "x"}}), "unsafe entry name"},
      {rawArchive({{"/absolute.txt", "x"}}), "unsafe entry name"},
      {rawArchive({{"ok.txt", "x"}, {"a\\..\\b", "y"}}), "unsafe entry name"},
      {flipped, "cannot be read in full"}};
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    const auto read = ArchiveReader::read(bytes);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find(reason), std::string::npos) << read.error;
    EXPECT_TRUE(read.entries.empty());
  }
}

TEST(ArchiveTest, RefusesContentsOverTheSizeLimit) {
  ArchiveWriter writer;
  writer.add("a.bin", Bytes(600, 0));
  writer.add("b.bin", Bytes(600, 0));
  const Bytes archive = *writer.finish();
  // The limit is inclusive and applies to the sum: 600 + 600 = 1200 passes at 1200 and fails at
  // 1199, though neither entry alone is over.
  EXPECT_TRUE(ArchiveReader::read(archive, 1200).ok());
  const auto read = ArchiveReader::read(archive, 1199);
  EXPECT_NE(read.error.find("larger than 1199"), std::string::npos) << read.error;
}

TEST(ArchiveTest, SkipsFolderEntries) {
  // A name ending in a slash is a folder. The reader has to pass over it, not refuse the archive,
  // even though isSafe rejects such a path.
  const auto read = ArchiveReader::read(rawArchive({{"scenes/", ""}, {"scenes/a.json", "{}"}}));
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].name, "scenes/a.json");
}

}  // namespace
}  // namespace eng
