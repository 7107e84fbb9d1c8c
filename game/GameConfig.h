#pragma once

#include <string>

/// The remotely tunable values. Each getter reads the preference store under the value's own
/// name with the default below, every time (nothing is cached), and each setter writes it, so a
/// value set by remote configuration is seen by the next read.
class GameConfig {
 public:
  static int ShowRateUsPanelAfterEveryLevel();
  static void ShowRateUsPanelAfterEveryLevel(int value);
  static float Monster1Speed();
  static void Monster1Speed(float value);
  static float Monster2Speed();
  static void Monster2Speed(float value);
  static float Monster2SpeedRotate();
  static void Monster2SpeedRotate(float value);
  static float Monster3Speed();
  static void Monster3Speed(float value);
  static float Monster4Speed();
  static void Monster4Speed(float value);
  static float Monster5Speed();
  static void Monster5Speed(float value);
  static float Monster6Speed();
  static void Monster6Speed(float value);
  static float Monster7Speed();
  static void Monster7Speed(float value);
  static float Monster8Speed();
  static void Monster8Speed(float value);
  static float Monster9Speed();
  static void Monster9Speed(float value);
  static std::string NotificationDay();
  static void NotificationDay(const std::string& value);
  static std::string LocalPush1();
  static void LocalPush1(const std::string& value);
  static std::string LocalPush2();
  static void LocalPush2(const std::string& value);
  static std::string LocalPush3();
  static void LocalPush3(const std::string& value);
  static std::string LocalPush4();
  static void LocalPush4(const std::string& value);
  static std::string LocalPush5();
  static void LocalPush5(const std::string& value);
  static std::string LocalPush6();
  static void LocalPush6(const std::string& value);
};
