/*
 * Adds each part to its balance through addClamped; a part of zero makes no call to the setter.
 */
#include "progression/Payment.h"

#include "data/GameData.h"

namespace progression {

void pay(const Payment& payment) {
  GameData* profile = GameData::shareGameData();
  if (payment.money != 0) profile->setMoney(addClamped(profile->getmoney(), payment.money));
  if (payment.coin != 0) profile->setCoin(addClamped(profile->getcoin(), payment.coin));
}

}  // namespace progression
