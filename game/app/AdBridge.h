#pragma once

// Asks the app's Java side to show an interstitial advertisement. Returns at once; on the
// desktop there is no activity class, so nothing is shown.
void showAdmob();

// The activity class the bridge looks the methods up on.
extern const char* const kActivityClass;
