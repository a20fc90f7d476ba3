/*
 * Writes small image and sheet files to the temporary folder and checks what the texture and
 * sprite loaders make of them. Bad input has to come back as an error that names the file, good
 * input as pixels or named sprites. One fixture also draws in a window, to follow a texture's
 * pixels through upload, release and a second read. The sheet tests put a YAML sidecar beside the
 * image and reach it by key from the baked root or by the image's path. The last test reads art
 * that must already be baked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

/// A folder of files for one test, removed afterwards.
struct Files : ::testing::Test {
    // One folder per test and process: CTest runs the cases side by side.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) /
        ("textures-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The unnamed stream closes at the end of the statement, so the file is complete when its path
    // is returned. Writing a name again replaces the old contents, which lets the loops below
    // reuse one file.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    /// A valid 4x2 PNG.
    std::string Png(const std::string& name);
};

// A 4x2 red RGBA image.
const unsigned char Png4x2[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                0x00, 0x00, 0x00, 0x7f, 0xa8, 0x7d, 0x63, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44,
                                0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x19, 0x33, 0xa0,
                                0x0b, 0x00, 0x00, 0x0f, 0x21, 0x0f, 0xf1, 0x04, 0x37, 0xc6, 0x9f, 0x00, 0x00,
                                0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::string Files::Png(const std::string& name) {
    // The length is given because the table holds zero bytes, and a string built from the pointer
    // alone would stop at the first.
    return Write(name, std::string(reinterpret_cast<const char*>(Png4x2), sizeof Png4x2));
}

TEST_F(Files, BadImagesGiveAnErrorNotACrash) {
    std::string good(reinterpret_cast<const char*>(Png4x2), sizeof Png4x2);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last case keeps the first 45 bytes, overwrites the next 10 and goes on from byte 55, so
    // the length stays right and only the contents are wrong.
    const Case cases[] = {
        {"empty", ""},
        {"not an image", "hello, world"},
        {"cut short", good.substr(0, 40)},
        {"broken data", good.substr(0, 45) + std::string(10, '\x55') + good.substr(55)},
    };
    for (const Case& c : cases) {
        auto texture = Texture::Load(Write("bad.png", c.bytes));
        EXPECT_FALSE(texture) << c.what;
        EXPECT_NE(texture.error.find("bad.png"), std::string::npos) << c.what << ": " << texture.error;
        // Loading goes through the file and has a name to put in the error; decoding the same
        // bytes from memory has none, so here only the failure is checked.
        auto decoded =
            Texture::Decode(std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()));
        EXPECT_FALSE(decoded) << c.what;
    }
    EXPECT_FALSE(Texture::Load((dir / "missing.png").string()));
    auto texture = Texture::Load(Png("good.png"));
    ASSERT_TRUE(texture) << texture.error;
    EXPECT_EQ(texture->Size(), glm::ivec2(4, 2));
    EXPECT_EQ(texture->Pixels()[0], 255);
    EXPECT_EQ(texture->Pixels()[1], 0);
}

/// An image file of one test, drawn in a small window.
struct DrawnFiles : Testing::RenderFixture {
    std::filesystem::path png =
        std::filesystem::path(::testing::TempDir()) / ("drawn-" + std::to_string(::getpid()) + ".png");
    void SetUp() override {
        RenderFixture::SetUp();
        std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(Png4x2), sizeof Png4x2);
    }
    // The file has to last until here, since the texture goes back to it for its pixels after the
    // first draw.
    void TearDown() override {
        std::filesystem::remove(png);
        RenderFixture::TearDown();
    }
};

// An image from a file lets its pixels go once the GPU holds them, and reads them again for a
// new drawing context and for whoever asks; pixels handed over in memory stay.
TEST_F(DrawnFiles, AFileImageHoldsItsPixelsOnlyUntilDrawn) {
    constexpr uint32_t Red = 0xff0000ff;
    auto loaded = Texture::Load(png.string());
    ASSERT_TRUE(loaded) << loaded.error;
    auto fromFile = loaded.value;
    auto inMemory = Pixels({2, 2}, std::vector<uint32_t>(4, Red));
    EXPECT_EQ(fromFile->HeldBytes(), 4u * 2 * 4);
    Place(SpriteOf(fromFile, 1), {0, 0, 0});
    Place(SpriteOf(inMemory, 1), {-3, -3, 0});
    Draw();
    EXPECT_EQ(At(32, 32), Rgb(Red));
    EXPECT_EQ(fromFile->HeldBytes(), 0u);
    EXPECT_EQ(inMemory->HeldBytes(), 2u * 2 * 4);

    App::Get().Close();  // the next context has none of the first one's images
    ASSERT_TRUE(App::Get().Open({"test", ScreenSize, false, false}));
    Draw();
    EXPECT_EQ(At(32, 32), Rgb(Red)) << "not uploaded again from its file";
    EXPECT_EQ(At(8, 8), Rgb(Red));
    EXPECT_EQ(fromFile->HeldBytes(), 0u);
    // HeldBytes() is checked before this call, because asking for the pixels reads them back from
    // the file: 4 x 2 pixels of 4 bytes, 32 in all.
    ASSERT_EQ(fromFile->Pixels().size(), 4u * 2 * 4);
    EXPECT_EQ(fromFile->Pixels()[0], 255);
    EXPECT_EQ(fromFile->Pixels()[1], 0);
}

TEST_F(Files, SheetsReadTheirSidecar) {
    Png("hero.png");
    Write("hero.sprites.yaml", R"(image: hero.png
size: [4, 2]
pixelsPerUnit: 8
sprites:
  idle_0: {rect: [0, 0, 2, 2], pivot: [0.5, 0]}
  idle_1: {rect: [2, 0, 2, 2], pivot: [0, 1], border: [1, 0, 1, 0]}
frames:
  idle: [idle_0, idle_1, idle_0]
  die: [idle_1]
  blink: [idle_1, idle_0]
animations:
  idle: {frames: [idle_0, idle_1, idle_0], fps: 4}
  die: {frames: [idle_1], loop: false}
)");
    Sprites::SetBakedRoot(dir.string());
    auto sprite = Sprites::Load("hero#idle_1");
    ASSERT_TRUE(sprite) << sprite.error;
    EXPECT_EQ(sprite->pixels.min, glm::vec2(2, 0));
    EXPECT_EQ(sprite->pivot, glm::vec2(0, 1));
    // Two pixels at 8 pixels per unit make 0.25 units.
    EXPECT_EQ(sprite->WorldSize(), glm::vec2(0.25f));
    EXPECT_EQ(sprite->border, glm::vec4(1, 0, 1, 0));
    auto sheet = Sprites::Sheet("hero");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Find("idle_0")->pivot, glm::vec2(0.5f, 0));
    EXPECT_EQ(sheet->Find("idle_0")->pixelsPerUnit, 8);
    EXPECT_EQ(sheet->Find("idle_0")->texture, sprite->texture) << "one texture for the sheet";
    ASSERT_TRUE(sheet->Animation("idle"));
    EXPECT_EQ(sheet->Animation("idle")->frames.size(), 3u);
    EXPECT_EQ(sheet->Animation("idle")->frames.at(1), sprite.value);
    EXPECT_EQ(sheet->Animation("idle")->fps, 4);
    EXPECT_FALSE(sheet->Animation("die")->loop);
    ASSERT_TRUE(sheet->Frames("blink")) << "a frame list without an animation entry";
    EXPECT_EQ(sheet->Frames("blink")->size(), 2u);
    // The sidecar lists blink only under frames, yet it becomes an animation too, and one that
    // loops.
    EXPECT_TRUE(sheet->Animation("blink")->loop);

    // A key without a # part gives the sheet's first sprite.
    auto plain = Sprites::Load("hero");
    EXPECT_EQ(plain->name, "idle_0");
    EXPECT_NE(Sprites::Load("hero#run").error.find("no sprite 'run'"), std::string::npos);
}

TEST_F(Files, BadSidecarsNameTheirLine) {
    struct Case {
        const char* yaml;
        const char* says;
    };
    // The image is 4x2, so a rect of width 5 from x = 0 runs past its edge and a stated size of
    // [8, 8] contradicts it. A sprite without a rect gets the same message as one with three
    // numbers.
    const Case cases[] = {
        {"sprites:\n  a: {rect: [0, 0, 5, 2]}\n", "outside the image"},
        {"sprites:\n  a: [0, 0, 2]\n", "[x, y, w, h]"},
        {"sprites:\n  a: {pivot: [0, 0]}\n", "[x, y, w, h]"},
        {"size: [8, 8]\n", "not of the size"},
        {"sprites:\n  a: [0, 0, 2, 2]\nframes:\n  walk: [a, b]\n", "no sprite 'b'"},
        {"sprites:\n  a: [0, 0, 2, 2]\nanimations:\n  walk: {frames: [c]}\n", "no sprite 'c'"},
        {"sprites: [\n", ""},
    };
    std::string image = Png("sheet.png");
    for (const Case& c : cases) {
        Write("sheet.sprites.yaml", c.yaml);
        auto sheet = SpriteSheet::Load(image);
        EXPECT_FALSE(sheet) << c.yaml;
        EXPECT_NE(sheet.error.find("sheet.sprites.yaml:"), std::string::npos) << sheet.error;
        EXPECT_NE(sheet.error.find(c.says), std::string::npos) << sheet.error;
    }
}

}  // namespace

namespace {

TEST(BakedArt, EverySheetLoads) {
    namespace fs = std::filesystem;
    fs::path root = Sprites::BakedRoot();
    ASSERT_TRUE(fs::exists(root / "art")) << "the bake step runs before the tests";
    int sheets = 0;
    for (auto& entry : fs::recursive_directory_iterator(root / "art")) {
        std::string path = entry.path().string();
        if (!path.ends_with(".sprites.yaml")) continue;
        std::string key = fs::relative(path, root).string();
        // Turns the file's path into the key the loader takes: art/a/b.sprites.yaml under the root
        // becomes art/a/b.
        key = key.substr(0, key.size() - std::string(".sprites.yaml").size());
        auto sheet = Sprites::Sheet(key);
        // Stops at the first sheet that fails, as the lines below use it.
        ASSERT_TRUE(sheet) << sheet.error;
        EXPECT_FALSE(sheet->All().empty()) << key;
        for (auto& [name, animation] : sheet->Animations())
            EXPECT_FALSE(animation.frames.empty()) << key << " " << name;
        ++sheets;
    }
    // Without this the test would pass on a folder with no sheets, having checked nothing.
    EXPECT_GT(sheets, 0);
}

}  // namespace
