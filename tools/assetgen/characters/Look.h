#pragma once
// What a fighter wears and wields: colours, armour, headgear, face and weapon. The kinds of
// the roster differ by these, so each reads apart at a glance.
#include "tools/assetgen/characters/Shading.h"
#include "tools/assetgen/common/Canvas.h"
#include "tools/assetgen/common/Noise.h"

namespace assetgen {

enum class Headgear {
  Bare,          // hair in a topknot
  Headband,      // cloth band with trailing ends
  Turban,        // wrapped head cloth
  IronCap,       // round iron helmet with a neck guard
  PlumedHelmet,  // general's helmet: cheek flaps, crest, tall plume
  WingedHelmet,  // helmet with upswept side wings
  BambooHat,     // wide conical hat
  BrimmedHelmet, // flat-brimmed helmet with a red tassel
  FeatherCrown,  // barbarian band of upright feathers
  PheasantCrown, // gold crown with two long pheasant tails
  TaoistCrown,   // tall lacquer crown with a pin
  MaskHelm,      // closed helmet with a demon face mask and horns
  LeatherCap,    // soft engineer's cap with ear flaps
  KingCrown,     // southern king's gold diadem with a plume fan
};

enum class Beard { None, Stubble, Goatee, Long, Bristle, White };

enum class ArmourStyle {
  Cloth,     // tunic only
  Vest,      // leather vest with studs
  Lamellar,  // rows of small plates
  Plate,     // large plates with a round breast mirror
  Robe,      // long robe worn over armour
  Bare,      // bare chest with war paint
};

enum class WeaponKind {
  None, Spear, Glaive, Halberd, Sabre, Sword, Axe, Club, Hammer, Bow, Crossbow, SerpentSpear,
  GreatSword,
};

struct Weapon {
  WeaponKind kind = WeaponKind::None;
  double reach = 100;  // from the near hand to the tip
  double butt = 20;    // from the near hand back to the butt
  double farGrip = 0;  // where the far hand holds, along the weapon from the near hand
  Rgb metal{0.80, 0.82, 0.86};
  Rgb shaft{0.42, 0.22, 0.12};
  Rgb accent{0.80, 0.12, 0.10};  // tassel, binding, fletching
  bool paired = false;           // a second copy in the far hand (twin hammers)
};

struct Look {
  Rgb skin{0.95, 0.78, 0.62};
  Rgb hair{0.10, 0.08, 0.07};
  Rgb tunic{0.55, 0.45, 0.35};    // sleeves, the cloth under the armour
  Rgb trousers{0.35, 0.28, 0.22};
  Rgb boots{0.20, 0.13, 0.10};  // boots, or leg wraps when the shoes differ
  Rgb shoeColor{-1, 0, 0};       // negative: the boots' colour
  Rgb cuff{-1, 0, 0};            // boot cuff; negative: the trim
  bool rolledSleeves = false;    // bare forearms
  ArmourStyle armour = ArmourStyle::Cloth;
  Rgb plate{0.55, 0.55, 0.58};
  Rgb trim{0.93, 0.73, 0.30};
  Rgb belt{0.30, 0.18, 0.10};
  bool pauldrons = false;
  bool bracers = true;
  double skirt = 0;  // length of the armoured skirt, 0 for none
  double robe = 0;   // length of a cloth robe hem below the waist, 0 for none
  Rgb robeColor{0.25, 0.50, 0.30};
  bool cape = false;
  Rgb capeColor{0.70, 0.10, 0.10};
  Headgear headgear = Headgear::Bare;
  Rgb gear{0.55, 0.55, 0.58};
  Rgb plume{0.85, 0.12, 0.10};
  Beard beard = Beard::None;
  bool fierce = false;  // heavy brows and a scowl
  bool warPaint = false;
  Weapon weapon;
  bool quiver = false;  // arrows on the back
  bool shield = false;
  Rgb shieldColor{0.70, 0.15, 0.10};
  Ink ink;

  Rgb shoes() const { return shoeColor.r < 0 ? boots : shoeColor; }
  Rgb bootCuff() const { return cuff.r < 0 ? shade(trim, 0.8) : cuff; }
};

}  // namespace assetgen
