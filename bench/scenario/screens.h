#pragma once
// kelpline-bench screens: opens and closes every registered view of the game scene in turn (see screens.cpp).
int RunScreens(int argc, char** argv);
