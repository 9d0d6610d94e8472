/*
 * Drives widgets through frames, touches and wheel events, then checks their sizes, positions and
 * notifications, and what drawing them sends to the graphics device. WidgetKit hands the director
 * a RecordingDevice, which draws nothing but keeps a record of each batch with the clip rectangle
 * then in force. A new frame empties that record, so a test changes the widgets, calls draw() and
 * reads the batches before drawing again. Tests of motion call step() to let time pass before they
 * look at where a container has come to rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TabControl.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Notes every batch the renderer sends and the clip rectangle in force for it.
class RecordingDevice : public RenderDevice {
 public:
  // One call to drawTriangles. Neighbouring pictures can share a batch, so the number of batches
  // is not the number of pictures.
  struct Batch {
    TextureHandle texture;
    Color4B colour;  // of the batch's first corner
    int triangles;
    // Empty when no clipping was in force, which differs from a clip rectangle of no size.
    std::optional<PixelRect> clip;
    float left, right;  // the x its corners span, in pixels
  };
  // Handles count up from 1 and the picture itself is ignored, so tests can tell textures apart by
  // comparing handles but cannot look at their contents.
  TextureHandle createTexture(const Image&, TextureUse) override { return ++lastHandle_; }
  void destroyTexture(TextureHandle) override {}
  // The tests compare pixel positions directly with design points, for instance clip x 100 for a
  // view placed at 100. Another output size would upset those numbers.
  int outputWidth() const override { return 960; }
  int outputHeight() const override { return 640; }
  // Drops the previous frame's record, which also invalidates references into `batches`. The clip
  // is left as last set.
  void beginFrame() override { batches.clear(); }
  // Reads the first vertex without checking the count, so a batch must have at least one. The
  // index values are ignored and only their number is used, three to a triangle.
  void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int*, int indexCount) override {
    Color4B colour(vertices[0].r, vertices[0].g, vertices[0].b, vertices[0].a);
    float left = vertices[0].x, right = vertices[0].x;
    for (int i = 1; i < vertexCount; ++i) left = std::min(left, vertices[i].x), right = std::max(right, vertices[i].x);
    batches.push_back({texture, colour, indexCount / 3, clip_, left, right});
  }
  void endFrame() override {}
  // A null pointer lifts the clip. Otherwise the rectangle is copied, so the record does not
  // depend on the caller's object staying alive.
  void setClipRect(const PixelRect* clip) override {
    clip_ = clip ? std::optional<PixelRect>(*clip) : std::nullopt;
  }
  bool readPixels(Image&) override { return false; }

  // Sums over the batches, which gives a figure that does not change with how pictures are
  // grouped. A plain picture is two triangles.
  int triangles() const {
    int total = 0;
    for (const Batch& batch : batches) total += batch.triangles;
    return total;
  }
  std::vector<Batch> batches;

 private:
  TextureHandle lastHandle_ = 0;
  std::optional<PixelRect> clip_;
};

class WidgetKit : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto device = std::make_unique<RecordingDevice>();
    // The raw pointer must be taken before the move, after which `device` is null. The director
    // owns the recorder, so this pointer is good only while the director keeps that device.
    recorder = device.get();
    Director::getInstance()->setRenderDevice(std::move(device));
  }
  void draw() { Director::getInstance()->drawFrame(); }
  RecordingDevice* recorder = nullptr;
};

// A vertical view of 200 × 100 at (100, 100) over an inner container of 200 × 400.
ScrollView* tallView(Node* parent, const std::string& name = "view") {
  ScrollView* view = ScrollView::create();
  view->setName(name);
  view->setContentSize(Size(200, 100));
  view->setPosition(100, 100);
  // With 400 points of content behind a 100 point window, the container's y runs from -300,
  // showing the top, to 0, showing the bottom.
  view->setInnerContainerSize(Size(200, 400));
  parent->addChild(view);
  return view;
}

// Pages are as wide as the view, so page i is in place when the container's x is -300 * i.
PageView* threePages(Node* parent) {
  PageView* pages = PageView::create();
  pages->setContentSize(Size(300, 200));
  for (int i = 0; i < 3; ++i) {
    Layout* page = Layout::create();
    page->setContentSize(Size(300, 200));
    pages->addPage(page);
  }
  parent->addChild(pages);
  return pages;
}

}  // namespace

// findChild matches a name or a tag together with the type, and gives null when either does not
// fit.
TEST_F(WidgetKit, LookupsFindDirectChildrenOfTheExpectedKindOnly) {
  Layout* root = Layout::create();
  Button* button = Button::create("button.png");
  button->setName("Button_close");
  button->setTag(7);
  root->addChild(button);
  Layout* panel = Layout::create();
  panel->setName("Panel_info");
  root->addChild(panel);
  Text* nested = Text::create("x");
  nested->setName("Label_name");
  panel->addChild(nested);
  ListView* list = ListView::create();
  list->setName("ListView_skills");
  root->addChild(list);
  Button* row = Button::create();
  row->setName("Button_equip");
  row->setTag(200);
  // The row is held by the list's inner container, yet it must be found through the list itself.
  list->pushBackCustomItem(row);

  EXPECT_EQ(findChild<Button>(root, "Button_close"), button);
  EXPECT_EQ(findChild<Button>(root, 7), button);
  EXPECT_EQ(findChild<Text>(root, "Button_close"), nullptr) << "another kind gives nothing";
  EXPECT_EQ(findChild<Text>(root, "Label_name"), nullptr) << "grandchildren are not searched";
  EXPECT_EQ(findChild<Text>(panel, "Label_name"), nested);
  EXPECT_EQ(findChild<Button>(list, "Button_equip"), row) << "a list's rows are its children";
  EXPECT_EQ(findChild<Button>(list, 200), row);
  EXPECT_EQ(findChild<ScrollView>(root, "ListView_skills"), list) << "a list view is a scroll view";
  EXPECT_EQ(findChild<PageView>(root, "ListView_skills"), nullptr);
  // A null parent is accepted, so the result of one lookup can be passed straight to the next.
  EXPECT_EQ(findChild<Button>(nullptr, "Button_close"), nullptr);
  // Lookups must follow the current name and tag, not those the child had when it was added.
  button->setName("Button_other");
  button->setTag(8);
  EXPECT_EQ(findChild<Button>(root, "Button_other"), button);
  EXPECT_EQ(findChild<Button>(root, 7), nullptr);
}

TEST_F(WidgetKit, PicturesSetTheSizeUntilOneIsGiven) {
  ImageView* image = ImageView::create("coin.png");
  EXPECT_EQ(image->getContentSize(), Size(32, 32));
  // No size has been set by hand yet, so the image follows the new picture from 32 to 64 points.
  image->loadTexture("panel.png");
  EXPECT_EQ(image->getContentSize(), Size(64, 64));
  // From here the size is the caller's, and loading another picture no longer changes it.
  image->setContentSize(Size(10, 20));
  image->loadTexture("coin.png");
  EXPECT_EQ(image->getContentSize(), Size(10, 20));
  Button* button = Button::create("button.png");
  EXPECT_EQ(button->getContentSize(), Size(96, 40));
  button->loadTextures("", "", "");
  EXPECT_EQ(button->getContentSize(), Size(96, 40)) << "a button without pictures keeps its place";
}

TEST_F(WidgetKit, TextWrapsInItsAreaSoANarrowAreaGivesOneColumn) {
  Text* line = Text::create("虎牢关之战", "", 24);
  Text* column = Text::create("虎牢关之战", "", 24);
  // Five characters take more than 100 points on one line, so over 20 apiece. Two do not fit side
  // by side in 40, which leaves one to a line. The reported size is the area itself, not the
  // extent of the ink.
  column->setTextAreaSize(Size(40, 180));
  EXPECT_GT(line->getContentSize().width, 100);
  EXPECT_LT(line->getContentSize().height, 40);
  EXPECT_EQ(column->getContentSize(), Size(40, 180));
}

// A longer text than its place holds is drawn smaller to fit, never below half its size, and
// one that fits is drawn as asked; a button's title keeps clear of the button's edges.
TEST_F(WidgetKit, TextsAndTitlesWiderThanTheirPlaceAreDrawnSmaller) {
  Text* fits = Text::create("", "", 24);
  fits->setMaxWidth(200);
  fits->setString("Iron Sword");
  Text* shrunk = Text::create("", "", 24);
  shrunk->setMaxWidth(150);
  shrunk->setString("Straw Sandals and more");
  // A width of 20 is far too little for this text even at half size, so the shrinking has to stop
  // at 12, and the text runs past its limit.
  Text* floor = Text::create("", "", 24);
  floor->setMaxWidth(20);
  floor->setString("Green Dragon Crescent Blade");
  Text* free = Text::create("Straw Sandals and more", "", 24);
  EXPECT_EQ(shrunk->getFontSize(), 24) << "the size asked for";
  // At full size the text needs over 250 points, so the 130 to 150 range below shows both that it
  // shrank and that it did not go straight to the lower limit.
  EXPECT_GT(free->getContentSize().width, 250);
  EXPECT_LE(shrunk->getContentSize().width, 150);
  EXPECT_GT(shrunk->getContentSize().width, 130) << "no smaller than it needs";
  EXPECT_EQ(fits->getContentSize(), Text::create("Iron Sword", "", 24)->getContentSize());
  EXPECT_EQ(floor->getContentSize(), Text::create("Green Dragon Crescent Blade", "", 12)->getContentSize())
      << "half the size at the smallest";

  Button* button = Button::create("button.png");  // 96 wide
  button->setTitleText("Collect them");
  button->setTitleFontSize(22);
  button->setPosition(200, 200);
  scene->addChild(button);
  draw();
  ASSERT_EQ(recorder->batches.size(), 2u);  // the picture, then the title
  const RecordingDevice::Batch& title = recorder->batches[1];
  EXPECT_EQ(button->getTitleFontSize(), 22);
  // Shows that the title really needs shrinking: at its full 22 it would be wider than the button.
  EXPECT_GT(Text::create("Collect them", "", 22)->getContentSize().width, 96);
  // The button is centred on x 200 and 96 wide, so it spans 152 to 248. Half a point of tolerance
  // allows for rounding of the glyph edges.
  EXPECT_GE(title.left, 152 + Button::kTitleInset - 0.5f);
  EXPECT_LE(title.right, 248 - Button::kTitleInset + 0.5f);

  button->setTitleText("Collect");
  button->setTitleInset(16);  // a plate with ornaments at its ends
  draw();
  ASSERT_EQ(recorder->batches.size(), 2u);
  // An inset of 16 on both sides leaves 64 points, from 168 to 232, and the shorter title is still
  // too wide for that at full size.
  EXPECT_GT(Text::create("Collect", "", 22)->getContentSize().width, 96 - 2 * 16);
  EXPECT_GE(recorder->batches[1].left, 152 + 16 - 0.5f);
  EXPECT_LE(recorder->batches[1].right, 248 - 16 + 0.5f);
}

// A tap must be visible in the drawn frame whatever pictures the button was given: by its own
// pressed picture if there is one, otherwise by a darker tint.
TEST_F(WidgetKit, EveryTapShowsEvenWhenNormalAndPressedAreOnePicture) {
  struct Case {
    const char* what;
    const char* pressed;
    bool ownPicture;
  };
  for (const Case& c : {Case{"own pressed picture", "button_pressed.png", true},
                        Case{"the same picture", "button.png", false}, Case{"no pressed picture", "", false}}) {
    SCOPED_TRACE(c.what);
    // Removes the previous row's button, which would otherwise add a batch of its own.
    scene->removeAllChildren();
    Button* button = Button::create("button.png", c.pressed);
    button->setPosition(200, 200);
    scene->addChild(button);
    step();
    draw();
    ASSERT_EQ(recorder->batches.size(), 1u);
    // Copied, not referenced, because drawing the held state clears the recorded batches.
    RecordingDevice::Batch normal = recorder->batches[0];
    down(200, 200);
    draw();
    ASSERT_EQ(recorder->batches.size(), 1u);
    RecordingDevice::Batch held = recorder->batches[0];
    // Ends the touch before the next row removes this button.
    up(200, 200);
    if (c.ownPicture) {
      EXPECT_NE(held.texture, normal.texture);
    } else {
      // The same texture proves that no other picture was swapped in, so the change in colour has
      // to carry the pressed look.
      EXPECT_EQ(held.texture, normal.texture);
      EXPECT_LT(held.colour.r, normal.colour.r) << "held, the picture darkens";
    }
  }
}

TEST_F(WidgetKit, ScrollViewClipsItsChildrenAndSendsOnlyTheVisibleOnesToTheDevice) {
  ScrollView* view = ScrollView::create();
  view->setContentSize(Size(400, 200));
  view->setPosition(100, 100);
  view->setDirection(ScrollDirection::Horizontal);
  view->setInnerContainerSize(Size(100 * 100, 200));
  for (int i = 0; i < 100; ++i) {
    ImageView* image = ImageView::create("button.png");  // 96 wide, every 100 points
    // Picture i spans 2 + 100 * i to 98 + 100 * i. In a view 400 wide, picture 3 ends at 398 and
    // picture 4 starts at 402, just outside.
    image->setPosition(50 + 100 * i, 100);
    view->addChild(image);
  }
  scene->addChild(view);
  step();
  draw();
  // Pictures 0 to 3 fill 0..400 and need no clipping.
  EXPECT_EQ(recorder->triangles(), 4 * 2);
  // Four pictures with one texture and no clip go out together as a single batch.
  ASSERT_EQ(recorder->batches.size(), 1u);
  EXPECT_FALSE(recorder->batches[0].clip.has_value());
  // Picture i now spans 100 * i - 148 to 100 * i - 52. Picture 1 covers -48 to 48 and picture 5
  // covers 352 to 448, while 0 and 6 are wholly outside.
  view->jumpTo(Vec2(-150, 0));  // pictures 1 to 5; the first and the last cross the edges
  draw();
  EXPECT_EQ(recorder->triangles(), 5 * 2);
  // A change of clip splits the drawing: the picture on the left edge, the three whole ones
  // together, then the picture on the right edge.
  ASSERT_EQ(recorder->batches.size(), 3u);
  for (size_t edge : {size_t(0), size_t(2)}) {
    const std::optional<PixelRect>& clip = recorder->batches[edge].clip;
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->x, 100);
    // Clip rectangles count y down from the top of the output, and widgets count it up from the
    // bottom. The view's top edge at 300 is therefore 640 - 300 = 340.
    EXPECT_EQ(clip->y, 640 - 300);
    EXPECT_EQ(clip->width, 400);
    EXPECT_EQ(clip->height, 200);
  }
  EXPECT_FALSE(recorder->batches[1].clip.has_value());
}

TEST_F(WidgetKit, NestedClipsIntersect) {
  Layout* outer = Layout::create();
  outer->setContentSize(Size(300, 300));
  outer->setClippingEnabled(true);
  Layout* inner = Layout::create();
  inner->setContentSize(Size(300, 300));
  // The outer layout covers 0 to 300 and the inner one 200 to 500 on both axes, so the part they
  // share is 200 to 300, or 100 points a side.
  inner->setPosition(200, 200);
  inner->setClippingEnabled(true);
  // The coin is centred on the inner layout's corner, so part of it lies outside. A picture wholly
  // inside could be drawn without a clip and would leave nothing to check.
  inner->addChild(ImageView::create("coin.png"));
  outer->addChild(inner);
  scene->addChild(outer);
  draw();
  ASSERT_EQ(recorder->batches.size(), 1u);
  ASSERT_TRUE(recorder->batches[0].clip.has_value());
  EXPECT_EQ(recorder->batches[0].clip->width, 100);
  EXPECT_EQ(recorder->batches[0].clip->height, 100);
}

TEST_F(WidgetKit, ScrollViewDragGoesOnWithInertiaAndStopsWithinTheEnds) {
  ScrollView* view = tallView(scene);
  step();
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300)) << "a new container shows its top";
  // The finger rises 80 points in four moves, and the container follows it exactly, from -300 to
  // -220.
  swipe(Vec2(200, 110), Vec2(200, 190), 4);  // a quick flick upwards: 20 points a frame
  Vec2 released = view->getInnerContainerPosition();
  EXPECT_EQ(released, Vec2(0, -220));
  step(3);
  EXPECT_GT(view->getInnerContainerPosition().y, released.y + 20) << "it glides on after the release";
  // Long enough for the glide to die out; afterwards the container must lie between its two ends.
  step(240);
  EXPECT_FALSE(view->isMoving());
  Vec2 rest = view->getInnerContainerPosition();
  EXPECT_LE(rest.y, 0);
  EXPECT_GE(rest.y, -300);
}

// Pulling down at the top end asks for a position beyond -300. With bounce the container follows
// at half the finger's distance, so 60 points give -330; without it the container stays put.
TEST_F(WidgetKit, PastAnEndTheContainerGivesWayAndSpringsBackOnlyWithBounce) {
  struct Case {
    bool bounce;
    float whileDragged;  // container y with the finger 60 points past the top end
  };
  for (const Case& c : {Case{true, -300 - 30}, Case{false, -300}}) {
    SCOPED_TRACE(c.bounce ? "bounce" : "no bounce");
    scene->removeAllChildren();
    ScrollView* view = tallView(scene);
    view->setBounceEnabled(c.bounce);
    step();
    down(200, 190);
    step();
    move(200, 130);
    step();
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, c.whileDragged);
    step(10);  // held still, so the release carries no speed
    up(200, 130);
    // Gives the spring time to finish. Both rows must end at the same place, exactly on the end.
    step(120);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
    EXPECT_FALSE(view->isMoving());
  }
}

TEST_F(WidgetKit, WheelScrollsTheViewUnderThePointer) {
  ScrollView* left = tallView(scene, "left");
  ScrollView* right = tallView(scene, "right");
  right->setPosition(500, 100);
  step();
  EventDispatcher* events = input();
  // One notch moves the content 60 points, from -300 to -240.
  events->wheelScrolled(Vec2(150, 150), Vec2(0, -1));  // towards the user: further down the content
  step(60);
  EXPECT_EQ(left->getInnerContainerPosition(), Vec2(0, -240));
  EXPECT_EQ(right->getInnerContainerPosition(), Vec2(0, -300));
  // The views cover x 100 to 300 and 500 to 700, so a pointer at 400 is over neither and both must
  // stay where they are.
  events->wheelScrolled(Vec2(400, 150), Vec2(0, -1));  // between them
  events->wheelScrolled(Vec2(550, 150), Vec2(0, 1));   // away, at the top already
  step(60);
  EXPECT_EQ(left->getInnerContainerPosition(), Vec2(0, -240));
  EXPECT_EQ(right->getInnerContainerPosition(), Vec2(0, -300));
  right->setTouchEnabled(false);
  // Scrolls in the direction that has room, since a view at its top would stay still the other way
  // whether it was listening or not.
  events->wheelScrolled(Vec2(550, 150), Vec2(0, -1));
  step(60);
  EXPECT_EQ(right->getInnerContainerPosition(), Vec2(0, -300)) << "a touch-disabled view ignores the wheel";
}

TEST_F(WidgetKit, JumpsStayWithinTheEnds) {
  ScrollView* view = tallView(scene);
  // The axes are limited separately: the content is as wide as the view, so x becomes 0, while y
  // stops at -300. No step is needed, because a jump takes effect at once.
  view->jumpTo(Vec2(-50, -1000));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
  view->jumpTo(Vec2(0, 50));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
  view->setInnerContainerSize(Size(10, 10));
  EXPECT_EQ(view->getInnerContainerSize(), Size(200, 100)) << "never smaller than the view";
}

TEST_F(WidgetKit, PageViewSnapsToAPageAndTellsWhenItTurns) {
  // `moves` sets the speed, since one move is made per step, and `turns` is the number of
  // notifications expected by the time the view has settled.
  struct Case {
    const char* what;
    Vec2 from, to;
    int moves;
    int holdFrames;  // the finger rests before it lets go
    int page;
    int turns;
  };
  // Distance or speed can turn the page. Dragging 200 of 300 points turns it, and so does a flick
  // of only 40 at 20 a step. Going 60 points at 5 a step and then resting does neither, so page 0
  // returns.
  const Case cases[] = {
      {"two thirds of a page to the left", {250, 100}, {50, 100}, 6, 0, 1, 1},
      {"a fifth of a page, slowly", {250, 100}, {190, 100}, 12, 10, 0, 0},
      {"a short quick flick", {250, 100}, {210, 100}, 2, 0, 1, 1},
      {"to the right on the first page", {50, 100}, {250, 100}, 6, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->removeAllChildren();
    PageView* pages = threePages(scene);
    std::vector<int> turned;
    pages->addEventListener([&turned](PageView* sender) { turned.push_back(sender->getCurrentPageIndex()); });
    step();
    down(c.from.x, c.from.y);
    step();
    for (int i = 1; i <= c.moves; ++i) {
      // Interpolates so that the last move lands exactly on `to`: in the first row, i = 3 of 6
      // gives x = 150.
      Vec2 at = c.from + (c.to - c.from) * (static_cast<float>(i) / c.moves);
      move(at.x, at.y);
      step();
    }
    step(c.holdFrames);
    up(c.to.x, c.to.y);
    step(90);
    EXPECT_EQ(pages->getCurrentPageIndex(), c.page);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-300.0f * c.page, 0));
    EXPECT_EQ(static_cast<int>(turned.size()), c.turns);
    // Calling back() on an empty vector is undefined, and rows that expect no turn leave it empty.
    if (!turned.empty()) {
      EXPECT_EQ(turned.back(), c.page);
    }
  }
}

TEST_F(WidgetKit, PageViewTurnsByCodeAndByWheelWithinItsPages) {
  PageView* pages = threePages(scene);
  std::vector<int> turned;
  pages->addEventListener([&turned](PageView* sender) { turned.push_back(sender->getCurrentPageIndex()); });
  step();
  pages->scrollToPage(2);
  // There is no page 7. The request must neither disturb the scroll to page 2 nor cause a second
  // notification.
  pages->scrollToPage(7);
  step(90);
  EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-600, 0));
  input()->wheelScrolled(Vec2(150, 100), Vec2(0, 1));  // away from the user: back a page
  step(90);
  // A negative index ends on page 0, and the change is immediate: the position is checked below
  // without another step.
  pages->setCurrentPageIndex(-3);
  EXPECT_EQ(turned, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
  EXPECT_EQ(pages->getPage(1), pages->getInnerContainer()->getChildren()[1]);
  EXPECT_EQ(pages->getPage(3), nullptr);
}

// The container is as tall as its rows plus the gaps between them: 50 + 60 + 70 + 2 * 10 = 200.
// Rows are placed downwards from there, at 200 - 50 = 150, then 150 - 10 - 60 = 80, then 80 - 10 -
// 70 = 0.
TEST_F(WidgetKit, ListViewStacksRowsFromTheTopWithItsMargin) {
  ListView* list = ListView::create();
  list->setContentSize(Size(200, 100));
  list->setItemsMargin(10);
  std::vector<Layout*> rows;
  for (float height : {50.0f, 60.0f, 70.0f}) {
    Layout* row = Layout::create();
    row->setContentSize(Size(100, height));
    list->pushBackCustomItem(row);
    rows.push_back(row);
  }
  scene->addChild(list);
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 200));
  // Rows are centred across the list: (200 - 100) / 2 = 50.
  EXPECT_EQ(rows[0]->getPosition(), Vec2(50, 150));
  EXPECT_EQ(rows[1]->getPosition(), Vec2(50, 80));
  EXPECT_EQ(rows[2]->getPosition(), Vec2(50, 0));
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -100)) << "the first row shows first";
  list->removeItem(0);
  EXPECT_EQ(list->getItemCount(), 2u);
  // Without the first row, 60 + 70 + 10 = 140 remain. The container shrinks from the top, so the
  // other two rows keep their positions.
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 140));
  EXPECT_EQ(rows[1]->getPosition(), Vec2(50, 80));
  EXPECT_EQ(rows[2]->getPosition(), Vec2(50, 0));
  EXPECT_EQ(rows[1]->getParent(), list->getInnerContainer());
  EXPECT_EQ(rows[0]->getParent(), nullptr);
}

TEST_F(WidgetKit, TabControlSwitchesByTouchAndByCode) {
  TabControl* tabs = TabControl::create();
  tabs->setContentSize(Size(600, 400));
  tabs->setHeaderHeight(58);
  tabs->setHeaderWidth(160);
  tabs->setHeaderSelectedZoom(0.1f);
  tabs->setHeaderDockPlace(TabControl::Dock::Top);
  tabs->setPosition(480, 320);  // the control spans x 180..780, y 120..520
  std::vector<Layout*> pages;
  for (int i = 0; i < 2; ++i) {
    Layout* page = Layout::create();
    // The page takes the height left below the headers, 400 - 58 = 342.
    page->setContentSize(Size(600, 342));
    tabs->insertTab(i, TabHeader::create("", "tab.png", "tab_mark.png"), page);
    pages.push_back(page);
  }
  std::vector<int> changed;
  // Attached after the tabs are inserted, so `changed` records later switches and nothing from the
  // set-up.
  tabs->setTabChangedEventListener([&changed](int index) { changed.push_back(index); });
  scene->addChild(tabs);
  step();
  EXPECT_EQ(tabs->getSelectedTabIndex(), 0);
  EXPECT_TRUE(pages[0]->isVisible());
  EXPECT_FALSE(pages[1]->isVisible());
  // A header is placed by its centre: 160 / 2 = 80 across, and 342 + 58 / 2 = 371 up.
  EXPECT_EQ(tabs->getTabHeader(0)->getPosition(), Vec2(80, 371)) << "docked at the top-left";
  tap(180 + 160 + 80, 120 + 371);  // the second header
  EXPECT_EQ(tabs->getSelectedTabIndex(), 1);
  EXPECT_FALSE(pages[0]->isVisible());
  EXPECT_TRUE(pages[1]->isVisible());
  EXPECT_TRUE(tabs->getTabHeader(1)->isSelected());
  // The selected header is enlarged by the zoom set above, 1 + 0.1, and the one that lost the
  // selection must be back at 1.
  EXPECT_FLOAT_EQ(tabs->getTabHeader(1)->getScale(), 1.1f);
  EXPECT_FLOAT_EQ(tabs->getTabHeader(0)->getScale(), 1.0f);
  tap(180 + 160 + 80, 120 + 371);  // the selected one again
  tabs->setSelectTab(0);
  tabs->setSelectTab(5);
  // Neither tapping the selected header nor asking for tab 5 of two adds an entry; the tap on the
  // second header and setSelectTab(0) add one apiece.
  EXPECT_EQ(changed, (std::vector<int>{1, 0}));
  EXPECT_EQ(tabs->getTabContainer(1), pages[1]);
}
