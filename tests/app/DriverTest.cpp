/*
 * Tests the game from outside: each test starts the built binary as its own process, feeds it a
 * script and checks the exit code, the printed lines, the error text or the files left behind.
 * Most runs go through sixdice(), which returns the output as text that small helpers search for
 * positions and fields. Runs within one test share the fixture's data folder, so a later run sees
 * what an earlier one stored. Exact expected values rest on fixed seeds, screen sizes and waits,
 * so a change to layout, timing or the order of random draws shows up here.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Math.hpp"
#include "support/GameFixture.hpp"
#include "support/Png.hpp"

namespace {

// What one run left behind. The code stays -1 unless the process exited normally, so it cannot be
// taken for a success.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs the real game binary with a script on its standard input, in cwd when given.
Result sixdice(const std::string& args, const std::string& script, const std::string& cwd = "") {
  // Holds the script and the error text only while this call runs, apart from the data folder, so
  // neither file shows up in what a test checks.
  testing_support::TempDir tmp;
  auto in = tmp.path / "script.txt", errFile = tmp.path / "stderr.txt";
  std::ofstream(in) << script;
  // The shell splits args, so a caller must quote an empty or spaced value itself. With cwd set,
  // the binary's path is resolved after the cd, so a relative path would be looked up from there.
  std::string cmd = (cwd.empty() ? "" : "cd '" + cwd + "' && ") + std::string(SIXDICE_BINARY) + " " + args +
                    " < " + in.string() + " 2> " + errFile.string();
  Result r;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  // Output is read to its end before pclose, as a child blocked on a full pipe would never exit.
  // Errors go to a file, so this one loop has no second pipe to drain.
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
    r.out.append(buf.data(), n);
  int status = pclose(p);
  // pclose gives a wait status, not an exit code: an exit with 2 has to be unpacked by WEXITSTATUS
  // before it compares equal to 2.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(errFile);
  r.err.assign(std::istreambuf_iterator<char>(e), {});
  return r;
}

class DriverTest : public ::testing::Test {
 protected:
  // A new folder for each test, since the framework builds a new fixture object per test; no
  // wallet or setting leaks from one test into the next.
  testing_support::TempDir data;
  // The script name - stands for standard input, which is where sixdice() puts the script. Further
  // options may be added before or after this text.
  std::string headless() { return "--headless --data-dir " + data.path.string() + " --script -"; }
};

// The first run shows the starting 1000 and then stores 4321; the second must start from it. The
// third follows a run that stored nothing by script, so merely starting and ending must not alter
// the wallet. Only the first script ends in quit: running out of input is a normal end too.
TEST_F(DriverTest, TheWalletSurvivesARestart) {
  Result first =
      sixdice(headless(), "print wallet\nstore set savedBalance int 4321\nstore get savedBalance\nquit\n");
  EXPECT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out, "wallet 1000\nsavedBalance 4321\n");
  Result second = sixdice(headless(), "print wallet\nstore get playersName\n");
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(second.out, "wallet 4321\nplayersName absent\n");
  Result third = sixdice(headless(), "print wallet\n");
  EXPECT_EQ(third.out, "wallet 4321\n");
}

// The comment and the blank line print nothing and raise no error. A text value runs to the end of
// its line, so the two words are stored as one value.
TEST_F(DriverTest, PrintsStatesAnalyticsAndLog) {
  Result r =
      sixdice(headless(),
              "# a comment\n\nload emptyscene\nwait 0.5\nprint state PlayScene_GameStateManager\n"
              "print state WVAGR_GameStateManager\nprint analytics\nstore set playersName text Two Words\n"
              "store get playersName\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "PlayScene_GameStateManager START\nWVAGR_GameStateManager IDLE\nanalytics none\n"
            "playersName Two Words\n");
}

TEST_F(DriverTest, MistakesAreClearErrorsWithANonZeroExit) {
  // Each case pairs one bad script line with the start of its message. 99999999999 is a proper
  // number but exceeds 2147483647, and 1e300 and 40000000 are proper numbers beyond the longest
  // wait, so ranges are checked as well as spelling.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"dance\n", "unknown command 'dance'"},
      {"load nowhere\n", "unknown scene 'nowhere'"},
      {"print state NoSuchHub\n", "unknown hub 'NoSuchHub'"},
      {"store set savedBalance int lots\n", "a 32-bit integer expected"},
      {"store set savedBalance int 99999999999\n", "a 32-bit integer expected"},
      {"wait soon\n", "a number of seconds expected"},
      {"wait 1e300\n", "a number of seconds up to"},
      {"wait 40000000\n", "a number of seconds up to"},
  };
  for (auto& [script, message] : cases) {
    Result r = sixdice(headless(), "print wallet\n" + script + "print wallet\n");
    EXPECT_NE(r.code, 0) << script;
    EXPECT_NE(r.err.find("script line 2: " + message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "wallet 1000\n") << "the run stops at the mistake";
  }
}

TEST_F(DriverTest, HelpVersionAndBadOptions) {
  Result help = sixdice("--help", "");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  Result version = sixdice("--version", "");
  EXPECT_EQ(version.code, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix
  // rather than a mention anywhere.
  EXPECT_EQ(version.out.rfind("sixdice ", 0), 0u);
  Result bad = sixdice("--frobnicate", "");
  EXPECT_NE(bad.code, 0);
  EXPECT_NE(bad.err.find("unknown option '--frobnicate'"), std::string::npos);
  // Options that name no usable place are errors too, before anything is written.
  testing_support::TempDir cwd;
  struct Case {
    std::string args, says;
  };
  // The three cases are an empty folder name, a folder given as the script and a script that does
  // not exist. The quotes in the first reach the shell, which passes on an empty argument; without
  // them the next option would be taken as the value.
  for (const Case& c :
       {Case{"--headless --data-dir '' --script -", "--data-dir needs a folder"},
        Case{"--headless --data-dir " + data.path.string() + " --script " + cwd.path.string(), "is a folder"},
        Case{"--headless --data-dir " + data.path.string() + " --script " + (cwd.path / "none.txt").string(),
             "is not a file"}}) {
    SCOPED_TRACE(c.args);
    // Running inside an empty folder makes a stray relative path visible: a file created by
    // mistake would land there and fail the check after the loop.
    Result r = sixdice(c.args, "print wallet\nquit\n", cwd.path.string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_TRUE(std::filesystem::is_empty(cwd.path)) << "nothing written into the working folder";
}

TEST_F(DriverTest, WithoutADisplayTheGameSaysToUseHeadless) {
  Result r = sixdice("--data-dir " + data.path.string(), "");
  // The child inherits this process's environment, so the variables tested here are the ones the
  // game saw.
  if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(DriverTest, AnUnwritableDataFolderGivesErrorLinesAndTheRunGoesOn) {
  // A plain file stands where a parent folder is needed, so creating the folder below it fails
  // whatever rights the user has; removing write permission would not stop a root user.
  std::ofstream(data.path / "file") << "x";
  std::string args = "--headless --data-dir " + (data.path / "file" / "sub").string() + " --script -";
  Result r =
      sixdice(args, "store set savedBalance int 5\nstore get savedBalance\nload emptyscene\nprint wallet\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // The value set is still read back and becomes the wallet, so the store serves the running game
  // from memory even when it cannot be written.
  EXPECT_EQ(r.out, "savedBalance 5\nwallet 5\n");
  EXPECT_NE(r.err.find("[error]"), std::string::npos);
}

}  // namespace

namespace {

// The size is 1080 by 1920 for the prints and changes only before the picture, so the printed
// positions belong to the first size and the file's dimensions to the second.
TEST_F(DriverTest, PressTypePrintListSizeAndShot) {
  std::string png = (data.path / "wide.png").string();
  Result r = sixdice(headless() + " --size 1080 1920",
                     "load gallery\n"
                     "press Canvas/FrontButton\n"
                     "print Canvas/Status\n"
                     "press Canvas/DisabledButton\n"
                     "press Canvas/BackButton\n"
                     "type Canvas/NameField Asha Rao\n"
                     "print Canvas/NameField\n"
                     "print Canvas/DisabledButton\n"
                     "list Canvas/Panel\n"
                     "size 1920 1080\n"
                     "wait 0.1\n"
                     "shot " +
                         png + "\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // Presses that a player could also make in vain, on a disabled or covered button, print a line
  // and let the script go on. A tap area is left, bottom, width and height: 220 + 640 / 2 = 540
  // and 749 + 122 / 2 = 810, the field's own position. The list gives a parent before its
  // children.
  EXPECT_EQ(r.out,
            "Canvas/Status active=true text=\"Last press: Front\" color=1,1,1,1 pos=540,930 textpx=44\n"
            "ignored: not interactable\n"
            "ignored: covered by Canvas/FrontButton\n"
            "Canvas/NameField active=true text=\"Asha Rao\" color=1,1,1,1 sprite=field pos=540,810 "
            "tap=220,749,640,122\n"
            "Canvas/DisabledButton active=true interactable=false color=1,1,1,1 sprite=button pos=880,1340 "
            "tap=730,1279,300,122\n"
            "Canvas/Panel\nCanvas/Panel/Caption\nCanvas/Panel/FadeButton\nCanvas/Panel/FadeButton/Label\n");
  testing_support::Png shot(png);
  EXPECT_EQ(shot.width, 1920);
  EXPECT_EQ(shot.height, 1080);
}

TEST_F(DriverTest, PathsWithSpacesAreQuoted) {
  // Quotes belong to the path only; the double space in the typed text must come through. With no
  // size given the positions are half of those at 1080 by 1920, the field standing at 270,405
  // instead of 540,810.
  Result r = sixdice(headless(),
                     "load gallery\nprint \"Main Camera\"\nlist \"Main Camera\"\n"
                     "type \"Canvas/NameField\" two  words\nprint Canvas/NameField\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "Main Camera active=true pos=270,480 rot=0,0,0\nMain Camera\n"
            "Canvas/NameField active=true text=\"two  words\" color=1,1,1,1 sprite=field pos=270,405 "
            "tap=110,374,320,61\n")
      << "the text after the path is typed as written";
}

TEST_F(DriverTest, PrintSaysWhichPictureWhereAndHowTurned) {
  // World objects: a sprite renderer's picture, its screen point through the camera, its turn.
  Result r = sixdice(headless() + " --size 1080 1920",
                     "load gallery\nprint Board/chidi\nprint Board/Cube\nprint Canvas/Title\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // The cube has a turn but no sprite field, and the title has text but no turn: print gives the
  // fields that suit the object, so a missing field is part of what is checked.
  EXPECT_EQ(r.out,
            "Board/chidi active=true color=1,1,1,1 sprite=chidi pos=144,1586 rot=0,0,0\n"
            "Board/Cube active=true pos=209,384 rot=332,36,0\n"
            "Canvas/Title active=true text=\"Toolkit gallery\" color=1,0.84,0.25,1 pos=40,1880 textpx=64\n")
      << "an interface element's position is its pivot: here its top left corner";
}

// What a player sees of a world sprite is its colour too, and a switched-off label shows nothing
// though its object stays active.
TEST_F(DriverTest, PrintSaysAWorldSpritesColourAndAComponentSwitchedOff) {
  Result r =
      sixdice(headless(), "load simulatescene\nwait 0.5\nprint Canvas/GuidingText\nprint DiceBorder0\n");
  // Two different ways of being hidden: the label's object is active with its component disabled,
  // while the border's object is itself inactive and still reports its colour.
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Canvas/GuidingText active=true enabled=false text="), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("DiceBorder0 active=false color="), std::string::npos) << r.out;
}

// The screen position print gives for PATH, from the driver's output.
engine::Vec2 printedPos(const std::string& out, const std::string& path) {
  // Including " active=" keeps a path from matching its children: Canvas/SpinButton does not stop
  // at Canvas/SpinButton/Label. The first match counts when a path was printed more than once.
  size_t line = out.find(path + " active=");
  size_t at = line == std::string::npos ? line : out.find(" pos=", line);
  engine::Vec2 p{-1, -1};
  if (at != std::string::npos) std::sscanf(out.c_str() + at, " pos=%f,%f", &p.x, &p.y);
  return p;
}

// On a phone of 16:9 to 21:9 a table fills the screen: its top bar hangs near the top and its
// action bar stands near the bottom, with no band of wood beyond them; a window resized
// mid-throw moves between the layouts and the throw plays on.
TEST_F(DriverTest, ATallPhoneIsFilledByTheTable) {
  // The scene to load and the path of its action button, which in one scene hangs under a handle.
  struct Table {
    const char *scene, *spin;
  };
  for (const Table& t :
       {Table{"playscene", "Canvas/SpinButton"}, Table{"slotmachinescene", "Canvas/SpinButton"},
        Table{"multiplayerscene", "Canvas/SlotHandle/SpinButton"}})
    for (auto [w, h] : {std::pair{720, 1280}, {1080, 1920}, {1080, 2340}, {1080, 2400}, {1440, 3200}}) {
      // Names the scene and size in a failure message, since the same checks run for fifteen
      // combinations.
      SCOPED_TRACE(std::string(t.scene) + " " + std::to_string(w) + "x" + std::to_string(h));
      Result r = sixdice(
          headless() + " --size " + std::to_string(w) + " " + std::to_string(h),
          "load " + std::string(t.scene) + "\nwait 0.5\nprint Canvas/HomeButton\nprint " + t.spin + "\n");
      ASSERT_EQ(r.code, 0) << r.err;
      engine::Vec2 home = printedPos(r.out, "Canvas/HomeButton"), spin = printedPos(r.out, t.spin);
      // Printed y grows upward from the bottom edge, so the top bar's distance is h - y. At 1920
      // high the limit is 153.6 pixels.
      EXPECT_LE(float(h) - home.y, 0.08f * float(h)) << "the top bar hangs near the top: " << r.out;
      EXPECT_LE(spin.y, 0.08f * float(h)) << "the action bar stands near the bottom: " << r.out;
    }
  // The window grows one second after the press, while the throw is still playing, and shrinks
  // back before it ends. Reaching GAMEOVER shows that the relayout did not stop the turn.
  Result r = sixdice(headless() + " --size 1080 1920",
                     "seed 3\nload playscene\nwait 0.5\npress Canvas/FaceButtons/FaceButton0\n"
                     "press Canvas/PlaceYourBet/Card/Bet10\npress Canvas/SpinButton\nwait 1\nsize 1080 2340\n"
                     "wait 0.2\nprint Canvas/SpinButton\nsize 1080 1920\nwait 5\n"
                     "print state PlayScene_GameStateManager\nprint Canvas/SpinButton\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("GAMEOVER"), std::string::npos) << r.out;
  // The button is printed at both sizes and printedPos takes the first, made at 2340 high, which
  // is why the limit is taken from 2340: 187.2 pixels.
  EXPECT_LE(printedPos(r.out, "Canvas/SpinButton").y, 0.08f * 2340) << "moved at the next interface pass";
}

// On a screen wider than tall every table stands its board at the left and its controls in a
// column beside it: the action button and the settings right of the board's rightmost point, and
// on the screen.
TEST_F(DriverTest, AWideScreenPutsEachTablesControlsInAColumnBesideItsBoard) {
  // Each scene names the object that marks the right end of its board, so a board that gains a
  // piece further right needs a new path here.
  struct Table {
    const char *scene, *action, *settings, *boardRight;
  };
  for (const Table& t :
       {Table{"playscene", "Canvas/SpinButton", "Canvas/SettingsButton", "Board/Die5"},
        Table{"slotmachinescene", "Canvas/SpinButton", "Canvas/SettingsButton", "Board/Window4"},
        Table{"multiplayerscene", "Canvas/SlotHandle/SpinButton", "Canvas/SettingsButton", "Board/FaceArea2"},
        Table{"simulatescene", "Canvas/RollButton", "Canvas/GameSettingsButton", "Board/Slots/Slot5"}})
    for (auto [w, h] : {std::pair{1920, 1080}, {2560, 1440}, {1366, 768}, {1280, 800}, {2048, 1536}}) {
      SCOPED_TRACE(std::string(t.scene) + " " + std::to_string(w) + "x" + std::to_string(h));
      Result r = sixdice(headless() + " --size " + std::to_string(w) + " " + std::to_string(h),
                         "load " + std::string(t.scene) + "\nwait 0.5\nprint " + t.action + "\nprint " +
                             t.settings + "\nprint " + t.boardRight + "\n");
      ASSERT_EQ(r.code, 0) << r.err;
      const float right = printedPos(r.out, t.boardRight).x;
      for (const char* path : {t.action, t.settings}) {
        engine::Vec2 p = printedPos(r.out, path);
        // The gap grows with the screen: at 1920 wide the controls must be more than 76.8 pixels
        // right of the marker's position. The position is a point and not an edge, so the margin
        // also has to cover part of the marker's own width.
        EXPECT_GT(p.x, right + 0.04f * float(w)) << path << " beside the board: " << r.out;
        EXPECT_LT(p.x, float(w)) << path;
        EXPECT_GT(p.y, 0.0f) << path;
        EXPECT_LT(p.y, float(h)) << path;
      }
    }
}

// A phone's own bands (a notch above, the home bar below) keep the bars clear of them: the top
// bar hangs under the top band, the action bar stands on the bottom one.
TEST_F(DriverTest, TheBarsKeepClearOfThePhonesOwnBands) {
  // The two bars to check and their half heights, needed because print gives a bar's position and
  // not its edge.
  struct Table {
    const char *scene, *top, *bottom;
    float halfTop, halfBottom;  // the bars' half heights, in canvas units at 1080 wide
  };
  for (const Table& t :
       {Table{"playscene", "Canvas/HomeButton", "Canvas/SpinButton", 60, 70},
        Table{"slotmachinescene", "Canvas/HomeButton", "Canvas/SpinButton", 60, 75},
        Table{"multiplayerscene", "Canvas/HomeButton", "Canvas/SlotHandle/SpinButton", 60, 70},
        Table{"simulatescene", "Canvas/HomeButton", "Canvas/RollButton", 60, 70}}) {
    SCOPED_TRACE(t.scene);
    // At 1080 wide one canvas unit is one pixel, so the half heights can be added to printed
    // positions directly. The same 140 and 70 are written out in the script's insets line and must
    // change together with these.
    const float top = 140, bottom = 70, h = 2340;
    Result r = sixdice(headless() + " --size 1080 2340", "insets 140 70 0 0\nload " + std::string(t.scene) +
                                                             "\nwait 0.5\nprint " + t.top + "\nprint " +
                                                             t.bottom + "\n");
    ASSERT_EQ(r.code, 0) << r.err;
    engine::Vec2 hi = printedPos(r.out, t.top), lo = printedPos(r.out, t.bottom);
    // With a half height of 60 the top bar's centre may be at most 2340 - 140 - 57 = 2143; the
    // next check tightens that to 2141, allowing one pixel for rounding. The third keeps it at
    // 1989.4 or above, so the bar cannot pass by sinking far down.
    EXPECT_LE(hi.y + t.halfTop * 0.95f, h - top) << "under the notch: " << r.out;
    EXPECT_GE(h - top - (hi.y + t.halfTop), -1) << r.out;
    EXPECT_LE(float(h) - top - hi.y, 0.09f * h) << "and still near the top";
    // For a half height of 70 the centre must lie between 70 + 66.5 = 136.5 and 70 + 210.6 =
    // 280.6.
    EXPECT_GE(lo.y - t.halfBottom * 0.95f, bottom) << "over the home bar: " << r.out;
    EXPECT_LE(lo.y - bottom, 0.09f * h) << "and still near the bottom";
  }
}

TEST_F(DriverTest, TheDiceOfAThrowReadAsTheFacesTheyShow) {
  // A throw needs a stake first: the face button picks the face and the card's button the amount.
  // Six seconds let the dice land before the second print, and the fixed seed makes the first die
  // show the same face each time.
  Result r = sixdice(headless(),
                     "seed 3\nload playscene\nwait 0.5\nprint Board/Die0/Face\n"
                     "press Canvas/FaceButtons/FaceButton3\npress Canvas/PlaceYourBet/Card/Bet10\n"
                     "press Canvas/SpinButton\nwait 6\nprint Board/Die0/Face\nprint Board/Die0/Covered\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Board/Die0/Face active=false"), std::string::npos) << "covered before the throw";
  EXPECT_NE(r.out.find("Board/Die0/Face active=true color=1,1,1,1 sprite=itta pos=76,330 rot=0,0,0\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Board/Die0/Covered active=false color=1,1,1,1 sprite=dice_back"), std::string::npos);
}

// What a script needs to check targets and text as the tests do: where a tap reaches a control,
// the pixel size a label is drawn at, and a world object where it is drawn, a camera shake's
// shift included.
TEST_F(DriverTest, PrintSaysWhereATapReachesHowBigALabelIsDrawnAndWhereAShakenObjectIs) {
  // Six prints are compared by index below: the button, its label at full size, the label at half
  // size, then the tray floor before, during and after the shake.
  Result r = sixdice("--size 1080 1920 " + headless(),
                     "load playscene\nwait 1\nprint Canvas/SpinButton\nprint Canvas/SpinButton/Label\n"
                     "size 540 960\nwait 0.1\nprint Canvas/SpinButton/Label\n"
                     "load simulatescene\nwait 1\nprint Board/Tray/Floor\npress Canvas/RollButton\nwait 0.3\n"
                     "print Board/Tray/Floor\nwait 20\nprint Board/Tray/Floor\n");
  ASSERT_EQ(r.code, 0) << r.err;
  // Takes one value from a print line. The 2 added to the name's length covers the leading space
  // and the equals sign, and the value ends at the next space. For the line's last field that
  // search finds nothing and the huge count is cut to the line's end. Values with spaces in them
  // would be cut short, so this suits numbers.
  auto field = [&](const std::string& line, const char* name) {
    size_t at = line.find(std::string(" ") + name + "=");
    return at == std::string::npos
               ? std::string()
               : line.substr(at + strlen(name) + 2, line.find(' ', at + 1) - at - strlen(name) - 2);
  };
  std::vector<std::string> lines;
  // Keeps only text ended by a newline, and starts each search just past the previous one.
  for (size_t from = 0, nl; (nl = r.out.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(r.out.substr(from, nl - from));
  ASSERT_EQ(lines.size(), 6u) << r.out;
  // The button's tap area is its box, about its place.
  int x = 0, y = 0, w = 0, h = 0, px = 0, py = 0;
  ASSERT_EQ(std::sscanf(field(lines[0], "tap").c_str(), "%d,%d,%d,%d", &x, &y, &w, &h), 4) << lines[0];
  ASSERT_EQ(std::sscanf(field(lines[0], "pos").c_str(), "%d,%d", &px, &py), 2);
  EXPECT_GT(w, 100);
  EXPECT_GT(h, 60);
  // The button's pivot is its centre, so the box's middle must meet the printed position; one
  // pixel is allowed for rounding both.
  EXPECT_NEAR(x + w / 2.0, px, 1);
  EXPECT_NEAR(y + h / 2.0, py, 1);
  EXPECT_EQ(field(lines[0], "textpx"), "") << "a button's own picture holds no text";
  // Half the screen, half the pixels.
  const int large = std::stoi(field(lines[1], "textpx")), small = std::stoi(field(lines[2], "textpx"));
  EXPECT_GT(large, 30);
  // The size is printed as a whole number of pixels, so an odd large size cannot halve exactly.
  EXPECT_NEAR(small, large / 2.0, 1);
  // The tray's floor never moves; the shaken camera draws it elsewhere for a moment.
  EXPECT_NE(field(lines[4], "pos"), field(lines[3], "pos")) << "drawn where the shake puts it";
  // The turn must stay the same while the position differs, because the shake shifts the view
  // without rotating it.
  EXPECT_EQ(field(lines[4], "rot"), field(lines[3], "rot"));
  EXPECT_EQ(field(lines[5], "pos"), field(lines[3], "pos")) << "and back once the shake is over";
}

TEST_F(DriverTest, PrintSoundsListsTheClipsPlayedSinceItLastPrinted) {
  Result r = sixdice(headless(),
                     "print sounds\nseed 3\nload playscene\nwait 0.5\npress Canvas/FaceButtons/FaceButton0\n"
                     "press Canvas/PlaceYourBet/Card/Bet10\npress Canvas/SpinButton\nwait 1.1\nprint sounds\n"
                     "wait 5\nprint sounds\nprint sounds\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // The number is the step at which the clip started, at 60 steps a second: the half second of
  // waiting covers 30, so the presses fall on 31. The dice sound every 30 steps. The wait of 1.1
  // seconds adds 66 steps, so 31, 61 and 91 are in the first list and 121 onward in the second.
  // Each print empties the list, hence the final none.
  EXPECT_EQ(r.out,
            "sounds none\n"
            "sounds 31:click 31:click 31:click 31:dice 61:dice 91:dice\n"
            "sounds 121:dice 151:dice 181:dice 211:lost\n"
            "sounds none\n")
      << "each tap that acts clicks; without an audio device too";
}

TEST_F(DriverTest, PressingWhatIsNoButtonOrNotThereIsAnError) {
  // Unlike a press on a disabled button, these can only be mistakes in the script, so the run must
  // fail. The size of 10 lies below the lower limit of 64.
  for (auto [script, message] :
       {std::pair<std::string, std::string>{"press Canvas/Title\n", "is not a button"},
        {"press Canvas/Nothing\n", "no object at 'Canvas/Nothing'"},
        {"type Canvas/Title hi\n", "is not a text field"},
        {"size 10 10\n", "a size from 64 to 8192"}}) {
    Result r = sixdice(headless(), "load gallery\n" + script);
    EXPECT_NE(r.code, 0) << script;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

// Loud samples in what SDL's disk audio driver recorded while the script ran.
size_t loudSamples(const std::string& binaryAndOptions, const std::filesystem::path& raw,
                   const std::string& script) {
  // The quoted EOF stops the shell from expanding anything inside the script. The closing quit is
  // added here, so a caller's script must end in a newline and needs no quit.
  std::string cmd = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw.string() + " " + binaryAndOptions +
                    " <<'EOF'\n" + script + "quit\nEOF\n";
  // A failed run gives the largest size_t, which cannot be mistaken for silence.
  if (std::system(cmd.c_str()) != 0) return size_t(-1);
  std::ifstream f(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
  size_t loud = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Joins two bytes, low one first, into a signed 16-bit sample: E8 03 becomes 1000 and 18 FC
    // becomes -1000. Going through uint8_t first keeps a byte above 7F from spreading its sign
    // over the other half.
    int16_t s = int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8);
    // The limit is strict, so a sample of exactly 1000 either way counts as quiet.
    if (std::abs(int(s)) > 1000) ++loud;
  }
  return loud;
}

// The switches, stored, silence what they should from the start on.
TEST_F(DriverTest, TheStoredSwitchesSilenceWhatTheyShouldInTheRecording) {
  // All three runs use the same data folder, so a switch stays as the previous run left it; that
  // is why the second run turns the sound back on explicitly. Each switch is set before the scene
  // loads, as the opening sound starts with the scene.
  std::string bin = std::string(SIXDICE_BINARY) + " " + headless();
  auto raw = data.path / "switches.raw";
  EXPECT_EQ(loudSamples(bin, raw, "store set soundOn int 0\nload gallery\nwait 0.5\n"), 0u)
      << "sound off: the gallery's opening sound is not heard";
  EXPECT_GT(
      loudSamples(bin, raw, "store set soundOn int 1\nstore set musicOn int 0\nload gallery\nwait 0.5\n"),
      1000u)
      << "music off, sound on: the opening sound is heard";
  EXPECT_EQ(
      loudSamples(bin, raw, "store set soundOn int 0\nstore set musicOn int 0\nload mainmenuscene\nwait 1\n"),
      0u)
      << "both off: silence";
}

TEST_F(DriverTest, ASoundPlayedHeadlessReachesTheDiskAudioDriver) {
  std::string raw = (data.path / "audio.raw").string();
  std::string env = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw + " ";
  std::string cmd =
      env + SIXDICE_BINARY + std::string(" ") + headless() + " <<'EOF'\nload gallery\nwait 0.5\nquit\nEOF\n";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream f(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
  // Checks that something was recorded before its loudness is judged, so a missing recording and a
  // silent one fail at different lines.
  ASSERT_GT(bytes.size(), 4096u);
  size_t loud = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int16_t s = int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8);
    if (std::abs(int(s)) > 1000) ++loud;
  }
  EXPECT_GT(loud, 1000u) << "the opening sound is in the recording";
}

}  // namespace

namespace {

// Finds the first place where line occurs, then the value after key on that same line, up to a
// quote, space or line end. From a line with text="1500" the key text=" gives 1500. The result is
// empty when either is absent, so callers comparing two results must also rule out empty ones.
std::string field(const std::string& out, const std::string& line, const std::string& key) {
  size_t at = out.find(line);
  if (at == std::string::npos) return "";
  size_t end = out.find('\n', at);
  std::string l = out.substr(at, end - at);
  size_t k = l.find(key);
  if (k == std::string::npos) return "";
  k += key.size();
  size_t stop = l.find_first_of("\" \n", k);
  return l.substr(k, stop - k);
}

TEST_F(DriverTest, TheWholeLoopAsAPlayerPlaysIt) {
  // The fixed clock and seed make both the reward and the throw repeatable. Waits follow the
  // reward and the scene changes because the next print or press needs them finished, and the
  // overlay is closed before the home button is pressed.
  Result r = sixdice(headless() + " --seed 7 --now \"12/23/2026 10:00:00\"",
                     "load mainmenuscene\n"
                     "wait 0.5\n"
                     "press Canvas/RewardButton\n"
                     "wait 1.2\n"
                     "print wallet\n"
                     "print Canvas/Wallet/Value\n"
                     "press Canvas/PlayButton\n"
                     "wait 0.2\n"
                     "print Canvas/Balance/Value\n"
                     "press Canvas/FaceButtons/FaceButton0\n"
                     "press Canvas/PlaceYourBet/Card/Bet100\n"
                     "press Canvas/FaceButtons/FaceButton3\n"
                     "press Canvas/PlaceYourBet/Card/Bet50\n"
                     "press Canvas/SpinButton\n"
                     "wait 6\n"
                     "print state PlayScene_GameStateManager\n"
                     "press AdOverlay/Card/CloseButton\n"
                     "wait 0.2\n"
                     "print Canvas/Balance/Value\n"
                     "print wallet\n"
                     "press Canvas/HomeButton\n"
                     "wait 0.6\n"
                     "print Canvas/Wallet/Value\n"
                     "print wallet\n"
                     "store get savedBalance\n"
                     "print analytics\n");
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  // The reward takes the starting 1000 to 1500, and the table must open with that same balance
  // before the 100 and the 50 are staked.
  EXPECT_NE(r.out.find("wallet 1500\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Canvas/Wallet/Value active=true text=\"1500\""), std::string::npos);
  EXPECT_NE(r.out.find("Canvas/Balance/Value active=true text=\"1500\""), std::string::npos);
  EXPECT_NE(r.out.find("PlayScene_GameStateManager GAMEOVER"), std::string::npos);
  // After the turn the table, the menu, the wallet and the store all say the same.
  size_t afterTurn = r.out.find("PlayScene_GameStateManager GAMEOVER");
  // The search starts at the end of the turn because both labels were also printed before it, when
  // they read 1500.
  std::string rest = r.out.substr(afterTurn);
  std::string table = field(rest, "Canvas/Balance/Value", "text=\"");
  std::string menu = field(rest, "Canvas/Wallet/Value", "text=\"");
  std::string stored = field(rest, "savedBalance ", "savedBalance ");
  // Without this, three missing lines would give three empty strings and compare equal. The amount
  // itself is not fixed here, only that every place agrees on it.
  EXPECT_FALSE(table.empty()) << rest;
  EXPECT_EQ(table, menu);
  EXPECT_EQ(menu, stored);
  EXPECT_NE(rest.find("wallet " + menu + "\n"), std::string::npos) << rest;
  EXPECT_NE(r.out.find("MainMenu/gameModeSelection=Play"), std::string::npos);
  EXPECT_NE(r.out.find("MyInterstitialAd/showAd=PlayScene"), std::string::npos);
}

}  // namespace

namespace {

// A game closed during an auto-spin run finishes the spin under way, as any spin, and the next
// start has no run: the wallet changed by that one spin and stays so.
TEST_F(DriverTest, ClosingDuringAutoSpinFinishesTheSpinAndTheNextStartHasNoRun) {
  // After 1.2 seconds the first of the 25 spins is still turning, so the label counts 24 left, and
  // quit arrives in the middle of that spin.
  Result first = sixdice(headless(),
                         "seed 9\nload slotmachinescene\nwait 0.5\npress Canvas/AutoButton\n"
                         "press Canvas/AutoSpinWindow/Card/Spins25\nwait 1.2\nprint Canvas/AutoButton/Label\n"
                         "print state SlotScene_GameStateManager\nquit\n");
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_NE(first.out.find("text=\"Stop 24\""), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("SlotScene_GameStateManager SPINNING"), std::string::npos) << first.out;
  Result second =
      sixdice(headless(),
              "store get turnStats.slotmachinescene\nprint wallet\nload slotmachinescene\nwait 6\n"
              "print Canvas/AutoButton/Label\nprint wallet\n");
  ASSERT_EQ(second.code, 0) << second.err;
  std::istringstream out(second.out);
  std::string stats, walletBefore, label, walletAfter;
  // The four reads follow the order of the four prints; load and wait print nothing in between. A
  // new print in the script above needs its own read here.
  std::getline(out, stats);
  std::getline(out, walletBefore);
  std::getline(out, label);
  std::getline(out, walletAfter);
  EXPECT_EQ(stats.rfind("turnStats.slotmachinescene 1;1;", 0), 0u)
      << "the one spin, ended and counted: " << stats;
  EXPECT_NE(label.find("text=\"Auto\""), std::string::npos) << label;
  EXPECT_EQ(walletAfter, walletBefore) << "nothing spun after the restart";
}

}  // namespace
