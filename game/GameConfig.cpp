/*
 * Generates the accessors of the tunables from three macros, one per value type, each giving a
 * getter and a setter over the preference store. The name is also the key, so both accessors agree
 * on it, but renaming a tunable leaves a value stored under the old name unread. Defaults are
 * passed along on reads and are not written to the store here.
 */
#include "game/GameConfig.h"

#include "engine/store/Prefs.h"

using engine::Prefs;

// One getter and one setter per tunable, each under the key of its own name.
#define PEPPERLOFT_INT_TUNABLE(Name, Default) \
  int GameConfig::Name() {                    \
    return Prefs::GetInt(#Name, Default);     \
  }                                           \
  void GameConfig::Name(int value) {          \
    Prefs::SetInt(#Name, value);              \
  }
#define PEPPERLOFT_FLOAT_TUNABLE(Name, Default) \
  float GameConfig::Name() {                    \
    return Prefs::GetFloat(#Name, Default);     \
  }                                             \
  void GameConfig::Name(float value) {          \
    Prefs::SetFloat(#Name, value);              \
  }
// The getter returns a string by value, so a later set does not alter text a caller already holds.
#define PEPPERLOFT_TEXT_TUNABLE(Name, Default)      \
  std::string GameConfig::Name() {                  \
    return Prefs::GetString(#Name, Default);        \
  }                                                 \
  void GameConfig::Name(const std::string& value) { \
    Prefs::SetString(#Name, value);                 \
  }

// This line gives an int getter reading its key with default 2 and a setter writing the same key.
// A new tunable needs a line here and both overloads declared in the class, or it does not
// compile.
PEPPERLOFT_INT_TUNABLE(ShowRateUsPanelAfterEveryLevel, 2)
PEPPERLOFT_FLOAT_TUNABLE(Monster1Speed, 5.0f)
PEPPERLOFT_FLOAT_TUNABLE(Monster2Speed, 1.0f)
PEPPERLOFT_FLOAT_TUNABLE(Monster2SpeedRotate, 2.5f)
PEPPERLOFT_FLOAT_TUNABLE(Monster3Speed, 0.8f)
PEPPERLOFT_FLOAT_TUNABLE(Monster4Speed, 1.8f)
PEPPERLOFT_FLOAT_TUNABLE(Monster5Speed, 1.0f)
PEPPERLOFT_FLOAT_TUNABLE(Monster6Speed, 1.0f)
PEPPERLOFT_FLOAT_TUNABLE(Monster7Speed, 1.0f)
PEPPERLOFT_FLOAT_TUNABLE(Monster8Speed, 1.3f)
PEPPERLOFT_FLOAT_TUNABLE(Monster9Speed, 1.0f)
PEPPERLOFT_TEXT_TUNABLE(NotificationDay, "1,3,5,7,15,30")
PEPPERLOFT_TEXT_TUNABLE(LocalPush1,
                        "Let's Play;The next challenge is waiting for you to overcome !")
PEPPERLOFT_TEXT_TUNABLE(LocalPush2, "Hurry up !;The Rewards of Victory await you !")
PEPPERLOFT_TEXT_TUNABLE(LocalPush3, "Take a break!;Fribbo is waiting ...")
PEPPERLOFT_TEXT_TUNABLE(LocalPush4, "Help me !!!;There are many monsters here.")
PEPPERLOFT_TEXT_TUNABLE(LocalPush5, "Fribbo need you help;Play right Now !")
PEPPERLOFT_TEXT_TUNABLE(LocalPush6, "Buzz!;Fribbo missing you. Come back !")
