// Rasterised art kept on disk: a start reads a kept picture only while it still matches both its
// SVG and its own pixels; anything else is drawn again and kept afresh.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/ArtCache.hpp"
#include "engine/render/Sprites.hpp"
#include "support/Fixture.hpp"

namespace {

namespace fs = std::filesystem;

// Each test gets folders of its own, one for SVGs and one for kept pictures. The path carries the
// process id, so test processes running side by side do not touch each other's files.
class ArtCacheTest : public testing_support::EngineTest {
 public:
  fs::path art = fs::temp_directory_path() / ("sixdice-art-" + std::to_string(::getpid()));
  fs::path svgs = art / "svg", kept = art / "kept";

  void SetUp() override {
    fs::remove_all(art);
    fs::create_directories(svgs);
    writeSvg("#c00000");
    engine::Sprites::setFolder(svgs);
    engine::ArtCache::setFolder(kept);
  }
  void TearDown() override {
    // The cache leaves this folder before the folder is deleted. The setting is static and would
    // otherwise carry this test's path into the next one.
    engine::ArtCache::setFolder({});
    fs::remove_all(art);
    EngineTest::TearDown();
  }
  // Opening the stream empties the file, so a second call replaces the picture. The rectangle
  // fills the whole square, which is why one pixel is enough to tell the colour.
  void writeSvg(const char* fill) {
    std::ofstream(svgs / "square.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
        << "<rect width=\"10\" height=\"10\" fill=\"" << fill << "\"/></svg>";
  }
  // Needs a surface with four bytes a pixel. The value reads as alpha, red, green, blue, so
  // #c00000 at full opacity is 0xffc00000.
  static uint32_t pixel(SDL_Surface* s) { return static_cast<uint32_t*>(s->pixels)[0]; }
  uint32_t draw() {
    SDL_Surface* s = engine::Sprites::rasterize("square", 8, 8);
    EXPECT_NE(s, nullptr);
    // A failed draw gives 0, which cannot pass for either of the opaque colours the tests expect.
    uint32_t p = s ? pixel(s) : 0;
    SDL_FreeSurface(s);
    return p;
  }
  fs::path keptFile() { return kept / "square-8x8.art"; }
};

TEST_F(ArtCacheTest, ADrawnPictureIsKeptAndReadBack) {
  EXPECT_EQ(draw(), 0xffc00000u);
  ASSERT_TRUE(fs::exists(keptFile()));
  // Asks the cache directly, so the pixel comes from the kept file and not from a new drawing.
  SDL_Surface* s = engine::ArtCache::load("square", svgs / "square.svg", 8, 8);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(pixel(s), 0xffc00000u);
  SDL_FreeSurface(s);
  EXPECT_EQ(engine::ArtCache::load("square", svgs / "square.svg", 9, 8), nullptr)
      << "another size is another file";
}

TEST_F(ArtCacheTest, AKeptPictureThatNoLongerMatchesIsDrawnAgain) {
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas capture nothing, so the fixture is handed in as a
    // parameter.
    void (*spoil)(const fs::path& file, ArtCacheTest& t);
  };
  const Case cases[] = {
      {"the SVG changed",
       [](const fs::path&, ArtCacheTest& t) {
         t.writeSvg("#00c000");
         engine::Sprites::clear();  // a new run reads it afresh
       }},
      {"a pixel changed on disk",
       [](const fs::path& f, ArtCacheTest&) {
         // Opening for both reading and writing leaves the old content in place. The last four
         // bytes change and the length stays right, so a check of the size alone would miss it.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(-4, std::ios::end);
         io.write("\x01\x02\x03\x04", 4);
       }},
      {"the file is cut short",
       [](const fs::path& f, ArtCacheTest&) { fs::resize_file(f, fs::file_size(f) - 10); }},
      {"the file is longer",
       [](const fs::path& f, ArtCacheTest&) { std::ofstream(f, std::ios::app) << "xx"; }},
      {"the file is not ours", [](const fs::path& f, ArtCacheTest&) { std::ofstream(f) << "hello"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what an earlier case changed. The first one leaves a green SVG behind.
    writeSvg("#c00000");
    engine::Sprites::clear();
    fs::remove_all(kept);
    // The colour is not needed here; this draw makes the file that spoil then damages.
    draw();
    c.spoil(keptFile(), *this);
    // Load comes before the next draw, because that draw writes a sound file and would hide
    // whether the spoiled one was refused.
    SDL_Surface* s = engine::ArtCache::load("square", svgs / "square.svg", 8, 8);
    EXPECT_EQ(s, nullptr) << "not trusted";
    SDL_FreeSurface(s);
    uint32_t expected = std::string(c.name) == "the SVG changed" ? 0xff00c000u : 0xffc00000u;
    EXPECT_EQ(draw(), expected) << "drawn from the SVG";
    s = engine::ArtCache::load("square", svgs / "square.svg", 8, 8);
    EXPECT_NE(s, nullptr) << "and kept afresh";
    SDL_FreeSurface(s);
  }
}

TEST_F(ArtCacheTest, NamesThatAreNotPlainFileNamesAreNotKept) {
  engine::ArtCache::store("../escape", svgs / "square.svg", nullptr);
  SDL_Surface* s = engine::Sprites::rasterize("square", 8, 8);
  ASSERT_NE(s, nullptr);
  engine::ArtCache::store("../square", svgs / "square.svg", s);
  engine::ArtCache::store("sq/uare", svgs / "square.svg", s);
  SDL_FreeSurface(s);
  // From the kept folder, "../square" leads one level up into art, so that is where an escaped
  // file would show.
  EXPECT_FALSE(fs::exists(art / "square-8x8.art"));
  EXPECT_FALSE(fs::exists(kept / "sq"));
}

// Many window sizes: the folder keeps to its budget by dropping the sizes used least recently,
// and a nearly full disk keeps no art at all.
TEST_F(ArtCacheTest, TheFolderKeepsToItsBudgetDroppingTheLeastRecentlyUsedFirst) {
  // 32 + 6400 = 6432 bytes, which makes the budget of ten 64,320 bytes.
  const uintmax_t file = 32 + 40 * 40 * 4;  // one 40 x 40 picture with its header
  engine::ArtCache::setBudget(10 * file, 0);
  auto keep = [&](int size) {
    SDL_Surface* s = engine::Sprites::rasterize("square", size, 40);
    engine::ArtCache::store("square", svgs / "square.svg", s);
    SDL_FreeSurface(s);
  };
  auto kept_ = [&](int size) { return fs::exists(kept / ("square-" + std::to_string(size) + "x40.art")); };
  auto used = [&](int size) {
    SDL_Surface* s = engine::ArtCache::load("square", svgs / "square.svg", size, 40);
    EXPECT_NE(s, nullptr) << size;
    SDL_FreeSurface(s);
  };
  for (int size = 40; size < 48; ++size) {  // eight sizes, about 40 x 40 each
    keep(size);
    usleep(2000);  // each its own moment
  }
  // Width 40 was stored first and would be the first to go. Loading it counts as a use and leaves
  // 41 the oldest.
  used(40);  // the first size, seen again
  usleep(2000);
  // The first eight files take 55,936 bytes. Width 48 brings that to 63,648, still within the
  // budget, and 49 to 71,520. Dropping 41 leaves 64,928, so 42 has to go too.
  for (int size = 48; size < 50; ++size) {  // past the budget
    keep(size);
    usleep(2000);
  }
  uintmax_t total = 0;
  for (auto& e : fs::directory_iterator(kept))
    total += fs::file_size(e.path());
  EXPECT_LE(total, 10 * file) << "within the budget";
  EXPECT_TRUE(kept_(40)) << "used again: kept";
  EXPECT_FALSE(kept_(41)) << "the oldest unused: dropped first";
  EXPECT_TRUE(kept_(49)) << "the newest: kept";

  engine::ArtCache::setBudget(engine::ArtCache::kBudget, UINTMAX_MAX / 2);  // no disk has this free
  // The earlier part left a file of width 40, which would make the check below fail whatever this
  // store did.
  fs::remove_all(kept);
  keep(40);
  EXPECT_FALSE(kept_(40)) << "the disk's last room is not for art";
  // The budget is static, so it is put back for the tests that follow.
  engine::ArtCache::setBudget(engine::ArtCache::kBudget);
}

}  // namespace
