/*
 * Holds the nickname table and picks one entry by a random index, handing back a string the caller
 * owns.
 */
#include "game/menus/PseudoGenerator.h"

#include "engine/core/Random.h"

// The size is written out here and in the header, so both change together. A list with fewer names
// would still compile and leave empty entries at the end, which the draw could return.
const std::array<std::string_view, 70> PseudoGenerator::Pseudos = {
    "WarStun", "FrostWhite", "KillMaster", "StormCar", "BladeFire", "IronBadger", "SkyHammer",
    "RockBlast", "NightOwl", "ThunderFox", "ShadowPike", "CannonKing", "TowerSmash", "StoneFist",
    "FlameRider", "IceShard", "SteelRain", "DuskComet", "LuckyShot", "BoomMaker", "WildBear",
    "SilverHorn", "MoonRaven", "SunTiger", "GoldFang", "QuickAim", "BigSplash", "CrushZone",
    "WaveBreaker", "FireBall77", "SnowFang", "DustStorm", "HeavyDrop", "MightyOak", "BraveHawk",
    "SharpEye", "BlueShark", "GreenViper", "TurboMole", "SparkJet", "AceGunner", "RapidFire",
    "CloudBreaker", "StarCrusher", "PixelKnight", "RoyalBlast", "TinyTitan", "HappyCannon", "MadCrab",
    "LavaStorm", "CrystalEdge", "NovaStrike", "JungleRoar", "OceanFury", "SandViper", "BlastZone9",
    "TowerRush7", "BallShooter42", "StormEye21", "RocketGoat", "IronSplash", "WindRunner", "BoltBreaker",
    "MagmaFist", "CoolPanda", "FrostClaw5", "BrickCrusher", "ProAimer3", "CometTail", "SwiftLynx",
};

std::string PseudoGenerator::GetPseudo() {
    // The upper bound is excluded, so the size itself can be passed: the highest index drawn is
    // 69.
    return std::string(Pseudos[engine::Random::Range(0, static_cast<int>(Pseudos.size()))]);
}
