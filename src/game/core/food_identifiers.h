// The identifiers of all foods. An identifier's number is the food's position in its table; spaced, it is its name.
#pragma once

#include "game/core/food_data.h"

namespace korva {

KORVA_ENUM(ShipFood, RoastedChicken, LayeredCupIceCream, LovelyPizza, MatchaIceCreamCone, Burger,
           BlueberryCreamCroissant, Tacos, Pancake, FruitCreamPudding, TonkatsuCurryRice, WatermelonHwachae,
           TempuraUdon, ChocolateMilkshake, Spaghetti, StrawberryBingsu, SteakWithFriedEgg, Bibimbap,
           MintChocolateCheesecake, KoreanInstantNoodles, KimbapVariousFlavors, BlueSodaWithVanillaCream, Tteokbokki,
           MangoStickyRice, KimchiJjigae, Takoyaki, FruitCrepeWithWhippedCream, Lasagna)

KORVA_ENUM(PetFood, PawCookie, RainbowCandy, SnackCheese, SnackRainbow, StarCandy, PimoPawCookies, PimoWitchSnack,
           PimoUnicorn)

KORVA_ENUM(MiniMartFood, ChipsSeaSalt, ChipsCheese, ChipsChilli, ChipsOnion, ChipsWasabi, ChipsShrimp, ChipsSeaweed,
           CrispsTomato, CrispsBarbecue, CrispsMushroom, CrispsSpringOnion, PopcornSweetCorn, PopcornCaramel,
           PopcornCheese, PopcornStrawberry, PopcornChocolate, PimoSnack, PimoSnackHoney, PimoSnackChilli,
           PimoSnackWasabi, PimoPawCookies, PimoPawCookiesChocolate, PimoPawCookiesStrawberry, PimoPawCookiesMatcha,
           BiscuitSticksChocolate, BiscuitSticksStrawberry, BiscuitSticksBanana, BiscuitSticksMint, DonutStrawberry,
           DonutChocolate, DonutBlueberry, DonutLemon, CreamBunMelon, CreamBunCustard, CreamBunCoffee, CreamBunTaro,
           GummiesPeach, GummiesGrape, GummiesSourApple, GummiesOrange, GummiesCherry, ChocolateBarMilk,
           ChocolateBarDark, ChocolateBarStrawberry, ChocolateBarMatcha, ChocolateBarOrange, ChocolateBarMint,
           LollipopCherry, LollipopLemon, LollipopGrape, LollipopWatermelon, LollipopBlueberry, CupNoodlesChicken,
           CupNoodlesBeef, CupNoodlesShrimp, CupNoodlesFireChilli, CupNoodlesCheese, CupNoodlesMushroom,
           CupNoodlesOnion, RiceBallSalmon, RiceBallTuna, RiceBallSourPlum, RiceBallEgg, RiceBallWasabi, PuddingCaramel,
           PuddingMango, PuddingChocolate, PuddingMatcha, YogurtStrawberry, YogurtBlueberry, YogurtPeach, YogurtHoney,
           PimoMochiStrawberry, PimoMochiMatcha, PimoMochiMango, PimoMochiTaro, IceCreamVanilla, IceCreamStrawberry,
           IceCreamMintChip, IceCreamCoffee, IceCreamCherry, IcePopWatermelon, IcePopOrange, IcePopGrape,
           IcePopPineapple, IcePopMelon, SwirlConeVanilla, SwirlConeChocolate, SwirlConeMatcha, SwirlConeBlueberry,
           SodaCola, SodaLemon, SodaGrape, SodaMelon, SodaPeach, SodaCherry, SodaMint, JuiceOrange, JuiceApple,
           JuiceTomato, JuicePineapple, JuiceWatermelon, PimoJellyGrape, PimoJellyPeach, PimoJellyLemon, PimoJellyApple,
           MilkFresh, MilkStrawberry, MilkBanana, MilkChocolate, MilkMelon, MilkCoffee, MilkTeaCaramel, MilkTeaTaro,
           MilkTeaMatcha, MilkTeaStrawberry, MilkTeaMango, MilkTeaHoney)

// Empty for sushi, which has no table.
inline const std::vector<std::string_view>& FoodIdentifiers(FoodOrigin origin) {
  static const std::vector<std::string_view> kNone;
  switch (origin) {
    case FoodOrigin::Ship: return EnumNames<ShipFood>();
    case FoodOrigin::MiniMart: return EnumNames<MiniMartFood>();
    case FoodOrigin::Pet: return EnumNames<PetFood>();
    default: return kNone;
  }
}

}  // namespace korva
