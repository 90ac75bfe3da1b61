#pragma once
// kelpline-bench census: creatures in the camera's view per depth window on a real trip (see census.cpp).
int RunCensus(int argc, char** argv);
