#pragma once

namespace progression {

// An amount of the profile's two currencies: `money` is gold, `coin` is ingots.
struct Payment {
  int money = 0;
  int coin = 0;
  bool operator==(const Payment& other) const { return money == other.money && coin == other.coin; }
};

// Adds a payment to the profile (either part may be negative).
void pay(const Payment& payment);

}  // namespace progression
