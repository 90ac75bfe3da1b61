#include "engine/core/Engine.h"
int main() { kl::Engine engine; engine.StepFixed(1); return 0; }
