#pragma once
#include <string>
#include <vector>

// What a battle has given the player so far, counted as it reaches the profile: the experience
// of its kills and of its clear, the gold of its clear and its silver, the ingots picked up, and
// the items picked up (their names and pictures, in the order taken).
struct Earnings {
  struct Item {
    std::string name;
    std::string picture;
  };
  int xp = 0;
  int gold = 0;
  int ingots = 0;
  std::vector<Item> items;
};
