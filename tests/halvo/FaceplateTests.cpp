// Faceplates: the list from the file host, the stored choice, the texture's address, and the
// list file authored from the faceplate assets.
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "SourceDir.h"
#include "engine/data/Json.h"
#include "engine/net/WebRequest.h"
#include "halvo/faceplates/ConsoleController.h"
#include "halvo/faceplates/FaceplateData.h"
#include "halvo/faceplates/FaceplateSetter.h"
#include "support/LoopbackServer.h"

using namespace ShellTesting;
using Engine::Preferences;
using Halvo::ConsoleController;
using Halvo::FaceplateData;

namespace {

// The entries differ on purpose: "Ash" takes no picture from the host and carries a key the list
// type does not know, while "Tide" asks for a texture whose name tries to climb out of the folder.
const char* TwoPlates = R"({"_data":[{"_title":"Ash","_getImagesFromURL":false,"_useFaceplateColor":true,
    "_faceplate":{"r":0.5,"g":0.5,"b":0.5,"a":1},"_color":{"r":1,"g":0,"b":0,"a":1},"extra":"ignored"},
    {"_title":"Tide","_getImagesFromURL":true,"_textureURL":"../../settings"}]})";

struct FaceplateTest : ShellFixture {
    /// Frames until the condition holds or the replies have had their chance.
    bool Until(const std::function<bool()>& condition) {
        // Each round waits briefly for network activity, then runs one frame so that the world can
        // act on what came in. The condition is asked many times and once more at the end, so it
        // must not change anything itself.
        for (int i = 0; i < 200 && !condition(); ++i) {
            Engine::WebRequests::WaitForActivity(5);
            Frames(1);
        }
        return condition();
    }
    ConsoleController& Console(const std::string& url) {
        // The address has to be in the environment and loaded into the settings before Boot,
        // because the fixture's SetUp has already pointed the file host at an address that
        // refuses.
        setenv("MORVANTHEL_FILE_HOST_URL", url.c_str(), 1);
        Engine::Settings::Load();
        return *Boot().Console();
    }
};

}  // namespace

// A choice of 7 is judged only against a list that has plates. A body that does not parse and a
// list with no entries both leave 7 stored and no plate applied; with two plates 7 is out of
// range, so the choice falls to 0 and "Ash" is put on.
TEST_F(FaceplateTest, TheStoredChoiceWaitsForAListThatParses) {
    struct Case {
        std::string body;
        bool loaded;
        int stored;
        std::string applied;
    };
    for (const Case& c : {Case{"{\"_data\": [", false, 7, ""}, Case{"{\"_data\":[]}", true, 7, ""},
                          Case{TwoPlates, true, 0, "Ash"}}) {
        LoopbackServer server([&](const ReceivedRequest&) { return Reply{200, c.body}; });
        // Restart keeps the preferences, so each round has to store its own 7 again.
        Preferences::SetInt(ConsoleController::FaceplateKey, 7);
        ConsoleController& console = Console(server.Url());
        // The result is not checked here: the broken body never counts as loaded, so that round
        // runs through all its tries before the expectations below.
        Until([&] { return !server.Received().empty() && console.FaceplateListLoaded(); });
        Frames(2);
        EXPECT_EQ(console.FaceplateListLoaded(), c.loaded) << c.body;
        EXPECT_EQ(Preferences::GetInt(ConsoleController::FaceplateKey, -1), c.stored) << c.body;
        EXPECT_EQ(console.Setter()->CurrentPlate(), c.applied) << c.body;
        EXPECT_EQ(server.Received().front().path, "/Faceplates/Faceplates.json");
        Restart();
    }
}

TEST_F(FaceplateTest, WithTheFileHostDownTheConsoleKeepsItsLookAndTheChoice) {
    Preferences::SetInt(ConsoleController::FaceplateKey, 3);
    ConsoleController& console = Console(LoopbackServer::Refusing());
    Frames(30);
    EXPECT_FALSE(console.FaceplateListLoaded());
    EXPECT_FALSE(console.CurrentlyLoadedFaceplate());
    EXPECT_EQ(console.Setter()->CurrentPlate(), "");
    EXPECT_EQ(Preferences::GetInt(ConsoleController::FaceplateKey, -1), 3);
}

TEST_F(FaceplateTest, AFaceTextureIsAskedForInsideItsFolderAndAMissingOneLeavesTheFaceBlack) {
    LoopbackServer server([](const ReceivedRequest& request) {
        return request.path.ends_with(".json") ? Reply{200, TwoPlates} : Reply{404, "no"};
    });
    // Choice 1 is "Tide", which takes its image from the host, so a second request follows the one
    // for the list.
    Preferences::SetInt(ConsoleController::FaceplateKey, 1);
    ConsoleController& console = Console(server.Url());
    ASSERT_TRUE(Until([&] { return server.Received().size() >= 2; }));
    // The server has seen the request before the console has its answer; these frames give the 404
    // time to arrive.
    Frames(3);
    // In "../../settings" the leading dot and both slashes are escaped and the other dots stay,
    // which leaves one file name. A server that splits the path at slashes finds no step upwards
    // in it.
    EXPECT_EQ(server.Received()[1].path, "/Faceplates/%2E.%2F..%2Fsettings.jpg");
    EXPECT_EQ(console.Setter()->CurrentPlate(), "Tide");
}

// Only a dot at the very start is escaped, so "v1.2" keeps its dot while ".." becomes "%2E."
// before ".jpg" is added. The "ü" is two bytes in UTF-8 and each is escaped by itself.
TEST(FaceplateAddress, NamesStayOneFileInTheFolder) {
    struct Case {
        const char* name;
        const char* address;
    };
    for (Case c :
         {Case{"ember_stripes", "F/ember_stripes.jpg"}, Case{"a b", "F/a%20b.jpg"}, Case{"..", "F/%2E..jpg"},
          Case{"x/../y", "F/x%2F..%2Fy.jpg"}, Case{"ü", "F/%C3%BC.jpg"}, Case{"v1.2", "F/v1.2.jpg"}})
        EXPECT_EQ(FaceplateData::TextureAddress("F/", c.name), c.address) << c.name;
}

TEST_F(ShellFixture, TheServedListIsTheFaceplateAssetsConverted) {
    auto list = Engine::Assets::Load<Halvo::FaceplateList>("data/halvo/faceplates");
    ASSERT_GE(list->_faceplates.size(), 5u);
    std::string made = FaceplateData::ConvertToJson(list->_faceplates) + "\n";
    std::string path = MORVANTHEL_SOURCE_DIR "/content/services/files/Faceplates/Faceplates.json";
    // Authoring: MORVANTHEL_WRITE_FACEPLATES=1 writes the list file from the assets.
    if (std::getenv("MORVANTHEL_WRITE_FACEPLATES")) std::ofstream(path) << made;
    std::ifstream in(path);
    std::stringstream served;
    served << in.rdbuf();
    EXPECT_EQ(served.str(), made) << "the list file is stale: write it again from the faceplate assets";

    Halvo::FaceplateDataList back;
    // FromJson returns something that tests false when the text was read without an error.
    ASSERT_FALSE(Engine::FromJson(served.str(), back));
    EXPECT_EQ(back._data.front()._title, list->_faceplates.front()->_title);
    EXPECT_EQ(back._data.back()._textureURL, list->_faceplates.back()->_textureURL);

    // This changes the loaded list itself, so it comes after the comparisons. The null goes in
    // behind the first plate, which shows that the conversion checks entries beyond the front one.
    list->_faceplates.insert(list->_faceplates.begin() + 1, nullptr);
    EXPECT_THROW(FaceplateData::ConvertToJson(list->_faceplates), std::invalid_argument);
    EXPECT_TRUE(Logged("f is null??"));
}
