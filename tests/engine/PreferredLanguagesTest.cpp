// The languages the system asks for, read from the locale variables as gettext reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferredLanguages.h"
#include "support/ScopedEnvironment.h"

using engine::LocaleVariables;

TEST(PreferredLanguages, TheLocaleVariablesAsGettextReadsThem) {
  struct Case {
    LocaleVariables variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    std::vector<std::string> languages;
  };
  const Case kCases[] = {
      {{"", "", "", ""}, {}},
      {{"", "", "", "C"}, {}},
      {{"", "", "", "C.UTF-8"}, {}},
      {{"en_GB:en", "", "", "POSIX"}, {}},  // a C locale: LANGUAGE is not looked at
      {{"", "", "", "zh_CN.UTF-8"}, {"zh"}},
      {{"", "", "", "en_US.UTF-8@euro"}, {"en"}},
      {{"", "de_DE.UTF-8", "fr_FR", "en_US"}, {"de"}},  // LC_ALL, then LC_MESSAGES, then LANG
      {{"", "", "fr_FR", "en_US"}, {"fr"}},
      {{"fr:zh_TW::en", "", "", "de_DE.UTF-8"}, {"fr", "zh", "en", "de"}},
      {{"zh:zh_CN", "", "", "zh_CN.UTF-8"}, {"zh"}},  // each once
      {{"", "", "", "ZH_cn"}, {"zh"}},
      {{"", "", "", "1234"}, {}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(engine::languagesFrom(c.variables), c.languages)
        << c.variables.language << " | " << c.variables.lcAll << " | " << c.variables.lcMessages << " | " << c.variables.lang;
  }
}

TEST(PreferredLanguages, TheEnvironmentIsWhereTheyAreRead) {
  ScopedEnvironment language("LANGUAGE", "en:zh");
  ScopedEnvironment all("LC_ALL", nullptr);
  ScopedEnvironment messages("LC_MESSAGES", nullptr);
  ScopedEnvironment lang("LANG", "zh_CN.UTF-8");
  EXPECT_EQ(engine::preferredLanguages(), (std::vector<std::string>{"en", "zh"}));
}
