// The core's way to the user: message box, log, silence during rotations and drags,
// limit warnings, busy cursor, draw-mode tests, the empty-text marker, colours.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/emptytext.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "support/fixture.h"

namespace vx::test {

using MessagesTest = ModelTest;

TEST_F(MessagesTest, MsgboxShowsABoxTitledMessage)
{
  msgbox("hello");
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].kind, "message");
  EXPECT_EQ(ui.events[0].title, "Message");
  EXPECT_EQ(ui.events[0].text, "hello");
}

// The sign of a box follows its kind, which the title names: the boxes the program
// titles "Error", "Warning" and "Problem" (as the user reads them) and all others.
TEST(BoxSigns, TheTitleCallsForTheSign)
{
  const struct {
    const char* title;
    ui::Icon sign;
  } rows[] = {
      {"Error", ui::Icon::Error},         {"Warning", ui::Icon::Warning},    {"Problem", ui::Icon::Warning},
      {"Message", ui::Icon::Information}, {"", ui::Icon::Information},       {"VORIX", ui::Icon::Information},
      {"error", ui::Icon::Information},   {"Error ", ui::Icon::Information}, {"Rotation", ui::Icon::Information},
  };
  for (const auto& r : rows) EXPECT_EQ(ui::titlesign(r.title), r.sign) << '"' << r.title << '"';
  // The named titles are the words the user reads.
  EXPECT_STREQ(kRefusalTitle, "Error");
  EXPECT_STREQ(kWarningTitle, "Warning");
  EXPECT_STREQ(kProblemTitle, "Problem");
}

TEST_F(MessagesTest, MsgboxLogsWhilePaintingAndIsSilentWhileTurning)
{
  struct Row {
    unsigned char inredraw;
    int spinning;
    unsigned char dragging;
    const char* expect;  // event kind, or "" for none
  };
  const Row rows[] = {
      {1, 0, 0, "log"},  // painting: to the log, unchanged
      {0, 1, 0, ""},     // continuous rotation: nothing
      {0, 0, 1, ""},     // drag: nothing
      {1, 1, 0, ""},     // a rotation repaints: still nothing
  };
  for (const Row& r : rows) {
    ui.clear();
    cb.inredraw = r.inredraw;
    sb.spinning = r.spinning;
    sb.dragging = r.dragging;
    msgbox("text");
    if (*r.expect) {
      ASSERT_EQ(ui.events.size(), 1u);
      EXPECT_EQ(ui.events[0].kind, r.expect);
      EXPECT_EQ(ui.events[0].text, "text");
    } else {
      EXPECT_TRUE(ui.events.empty());
    }
  }
}

// The one answer to whether a box may open now, for a notice (msgbox) and for a box
// that is always shown (a limit warning), in each state the program can be in; msgbox
// and limitwarn take the road it gives: the box at once, the wait (msgbox to the log,
// limitwarn to the deferred list) or nothing.
TEST_F(MessagesTest, BoxnowAnswersForEveryState)
{
  struct Row {
    const char* state;
    unsigned char inredraw;
    int spinning;
    unsigned char dragging;
    int outbusy;
    BoxNow notice, always;
    const char* msgbox;     // what msgbox does: "message", "log" or "" (nothing)
    const char* limitwarn;  // what limitwarn does: "message" or "deferred"
  };
  const Row rows[] = {
      {"normal", 0, 0, 0, 0, BoxNow::Open, BoxNow::Open, "message", "message"},
      {"painting", 1, 0, 0, 0, BoxNow::Wait, BoxNow::Wait, "log", "deferred"},
      {"continuous rotation", 0, 1, 0, 0, BoxNow::Drop, BoxNow::Open, "", "message"},
      {"drag", 0, 0, 1, 0, BoxNow::Drop, BoxNow::Open, "", "message"},
      {"a rotation's frame painted", 1, 1, 0, 0, BoxNow::Drop, BoxNow::Wait, "", "deferred"},
      {"a drag's frame painted", 1, 0, 1, 0, BoxNow::Drop, BoxNow::Wait, "", "deferred"},
      {"a movie or a banded output written", 0, 0, 0, 1, BoxNow::Open, BoxNow::Open, "message", "message"},
      {"an output started during a rotation", 0, 1, 0, 1, BoxNow::Drop, BoxNow::Open, "", "message"},
  };
  for (const Row& r : rows) {
    ui.clear();
    cb.inredraw = r.inredraw;
    sb.spinning = r.spinning;
    sb.dragging = r.dragging;
    sb.outbusy = r.outbusy;
    EXPECT_EQ(boxnow(BoxKind::Notice), r.notice) << r.state;
    EXPECT_EQ(boxnow(BoxKind::Always), r.always) << r.state;

    msgbox("Perspective distance too small - corrected");
    const std::vector<UiEvent> notice = ui.events;
    if (*r.msgbox) {
      ASSERT_EQ(notice.size(), 1u) << r.state;
      EXPECT_EQ(notice[0].kind, r.msgbox) << r.state;
      EXPECT_EQ(notice[0].text, "Perspective distance too small - corrected") << r.state;
    } else {
      EXPECT_TRUE(notice.empty()) << r.state;
    }

    ui.clear();
    limitwarn(700, "faces");
    const bool deferred = std::string(r.limitwarn) == "deferred";
    EXPECT_EQ(ui.count("message"), deferred ? 0 : 1) << r.state;
    EXPECT_EQ(ndeferred(), deferred ? 1 : 0) << r.state;
    cb.inredraw = 0;
    showdeferred();  // the end of the paint
    ASSERT_EQ(ui.count("message"), 1) << r.state;
    EXPECT_EQ(ui.of("message")[0].text,
              "Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices.")
        << r.state;
  }
}

// While painting, the box waits until after the paint: tests/draw/device_test.cpp.
TEST_F(MessagesTest, LimitwarnShowsItsBoxAndBeepsWithSounds)
{
  limitwarn(700, "faces");
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Warning");
  EXPECT_EQ(ui.of("message")[0].text,
            "Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices.");
  EXPECT_EQ(ui.count("beep"), 0);

  ui.clear();
  sb.sounds = 1;
  limitwarn(1600, "edges");
  EXPECT_EQ(ui.count("beep"), 1);
  EXPECT_EQ(ui.of("message")[0].text,
            "Limit reached for edges: 1600\nReduce the number of forms, or remove forms with large indices.");
}

// Inside a MessageOnce a text shows the first time only (also to the log while
// painting); other texts and other titles still show, nested scopes share what was
// shown, and once the outermost ends the same text shows again.
TEST_F(MessagesTest, MessageOnceShowsEachTextOnce)
{
  auto texts = [&] {
    std::vector<std::string> t;
    for (const UiEvent& e : ui.events)
      if (e.kind == "message" || e.kind == "log") t.push_back(e.title + ": " + e.text);
    return t;
  };
  {
    MessageOnce once;
    msgbox("a");
    msgbox("a");
    msgbox("b");
    limitwarn(700, "faces");
    limitwarn(700, "faces");
    limitwarn(701, "faces");
    {
      MessageOnce inner;
      msgbox("b");
      msgbox("c");
    }
    msgbox("c");
    cb.inredraw = 1;
    msgbox("d");
    msgbox("d");
    cb.inredraw = 0;
  }
  EXPECT_EQ(
      texts(),
      (std::vector<std::string>{
          "Message: a", "Message: b",
          "Warning: Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices.",
          "Warning: Limit reached for faces: 701\nReduce the number of forms, or remove forms with large indices.",
          "Message: c", ": d"}));
  ui.clear();
  msgbox("a");
  msgbox("a");
  {
    MessageOnce again;
    msgbox("a");
  }
  EXPECT_EQ(texts(), (std::vector<std::string>{"Message: a", "Message: a", "Message: a"}));
}

TEST_F(MessagesTest, BusyCursorIsLeftAloneWhileSpinning)
{
  busyon();
  busyoff();
  EXPECT_EQ(ui.count("busy+"), 1);
  EXPECT_EQ(ui.count("busy-"), 1);
  ui.clear();
  sb.spinning = 1;
  busyon();
  busyoff();
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(MessagesTest, BusyoffKeepsTheSoundPreference)
{
  // The original cleared the sounds preference for the rotate and resize cursors.
  sb.sounds = 1;
  for (int kind = kCursorStandard; kind <= kCursorResize; kind++) {
    sb.cursorkind = kind;
    busyoff();
    EXPECT_EQ(sb.sounds, 1) << "cursor kind " << kind;
  }
}

TEST_F(MessagesTest, DrawModeTests)
{
  const bool opengl[] = {false, false, true, true, true, false};
  const bool sidebyside[] = {false, true, false, true, true, false};
  for (int m = kDraw2D; m <= kDrawAnaglyph; m++) {
    sb.drawmode = m;
    EXPECT_EQ(IsOpenGLMode(), opengl[m]) << "draw mode " << m;
    EXPECT_EQ(IsSideBySideStereo(), sidebyside[m]) << "draw mode " << m;
  }
  sb.quadstereo = 1;
  sb.drawmode = kDrawQuadStereo;
  EXPECT_FALSE(IsSideBySideStereo());
}

TEST(Starblank, BlankTextsBecomeTheMarker)
{
  struct Row {
    const char* src;
    const char* expect;
  };
  const Row rows[] = {
      {"", "*"}, {"   \n", "*"}, {"\t \r\n", "*"}, {" a", " a"}, {"Test crystal", "Test crystal"},
  };
  for (const Row& r : rows) {
    char dest[16];
    starblank(dest, sizeof dest, r.src);
    EXPECT_STREQ(dest, r.expect) << "source \"" << r.src << "\"";
  }
  char small[4];
  starblank(small, sizeof small, "abcdef");  // bounded by the destination
  EXPECT_STREQ(small, "abc");
}

TEST(Colours, QdrgbAndPalette)
{
  EXPECT_EQ(qdrgb(255), (qd::RGBColor{65535, 0, 0}));
  EXPECT_EQ(qdrgb(128 << 8), (qd::RGBColor{0, 32896, 0}));  // 128 x 257.001 = 32896.1
  defpalette();
  EXPECT_EQ(cb.palette[1][7], (std::array<int, 3>{170, 170, 170}));  // set 2, entry 7
  EXPECT_EQ(cb.palette[0][10], (std::array<int, 3>{255, 0, 128}));   // set 1, entry 10
  EXPECT_EQ(cb.palette[0][15], (std::array<int, 3>{0, 255, 128}));
  EXPECT_EQ(cb.palette[1][15], (std::array<int, 3>{255, 255, 255}));
}

}  // namespace vx::test
