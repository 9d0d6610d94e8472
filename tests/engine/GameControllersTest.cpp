/*
 * Turns a virtual SDL joystick into a game controller by way of mapping text, and watches when it
 * opens and closes. The fixture attaches the pad, builds a mapping line around its GUID, writes
 * that to a temporary file and passes the path to loadMappings. Attaching and detaching reach the
 * engine only once the queued events are handed to handleDeviceEvent; the outcome is then read
 * back from SDL.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>

#include <fstream>
#include <string>

#include "engine/platform/GameControllers.h"
#include "support/TempFolder.h"

namespace controllers = engine::controllers;

namespace {

// SDL's joysticks on a virtual pad of its own, which SDL knows no controller layout for.
class GameControllers : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("SDL_GAMECONTROLLERCONFIG");
    // SDL reads the mapping variable while this subsystem starts, so it is cleared beforehand; a
    // mapping from the tester's shell could otherwise reach the pad.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    ::unsetenv("SDL_GAMECONTROLLERCONFIG");
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  int attachPad() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    pad.naxes = 2;
    pad.nbuttons = 4;
    pad.vendor_id = 0x1234;
    pad.product_id = 0x5678;
    pad.name = "Test Pad";
    return SDL_JoystickAttachVirtualEx(&pad);
  }
  // Takes a device index, so the pad must be attached at the time. A GUID is 32 hex digits, and
  // the buffer's 33rd byte ends the string.
  static std::string mapping(int index, const std::string& name) {
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    return std::string(guid) + "," + name + ",a:b2,b:b3,leftx:a0,lefty:a1,platform:Linux,";
  }
  std::string writeMappings(const std::string& text) {
    std::string path = folder / "gamecontrollerdb.txt";
    std::ofstream(path) << text;
    return path;
  }
  // SDL finds a controller by instance id only while it is open, so asking does not open it.
  static bool isOpen(int index) {
    return SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)) != nullptr;
  }
  static void deliverDeviceEvents() {
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PollEvent(&event);) controllers::handleDeviceEvent(event);
  }

  TempFolder folder{"hero-pads"};
};

}  // namespace

TEST_F(GameControllers, AMappingFileMakesAPadAControllerAndThePlayersOwnWins) {
  int pad = attachPad();
  ASSERT_GE(pad, 0) << SDL_GetError();
  ASSERT_FALSE(SDL_IsGameController(pad));
  std::string file = writeMappings("# a pad of our own\n" + mapping(pad, "Pad From File") + "\n");

  EXPECT_EQ(controllers::loadMappings({folder / "missing.txt", file}), 1);
  ASSERT_TRUE(SDL_IsGameController(pad));
  EXPECT_STREQ(SDL_GameControllerNameForIndex(pad), "Pad From File");
  EXPECT_TRUE(isOpen(pad)) << "a pad that is there already opens as the mapping comes";

  ::setenv("SDL_GAMECONTROLLERCONFIG", mapping(pad, "Pad From The Player").c_str(), 1);
  // The variable was set after SDL started, so this call has to apply it, and over the file's line
  // for the same GUID.
  controllers::loadMappings({file});
  EXPECT_STREQ(SDL_GameControllerNameForIndex(pad), "Pad From The Player");
}

TEST_F(GameControllers, APadOpensWhenItComesAndClosesWhenItGoes) {
  int first = attachPad();
  ASSERT_GE(first, 0) << SDL_GetError();
  std::string line = mapping(first, "Pad From File");
  // The first pad was needed only for its GUID; with it gone, the mapping is in place before the
  // second, identical pad arrives.
  SDL_JoystickDetachVirtual(first);
  deliverDeviceEvents();
  controllers::loadMappings({writeMappings(line + "\n")});

  int pad = attachPad();
  // Kept now because the device index no longer stands for this pad once it is detached.
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(pad);
  EXPECT_FALSE(isOpen(pad));
  deliverDeviceEvents();
  EXPECT_TRUE(isOpen(pad));
  SDL_JoystickDetachVirtual(pad);
  deliverDeviceEvents();
  EXPECT_EQ(SDL_GameControllerFromInstanceID(id), nullptr);
}

TEST_F(GameControllers, AFileThatIsNoMappingAddsNothing) {
  std::string file = writeMappings("not a mapping at all\n\x01\x02\n");
  EXPECT_EQ(controllers::loadMappings({file, folder.path()}), 0);  // a folder is not a file
}
