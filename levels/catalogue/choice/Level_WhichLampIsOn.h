// Four desk lamps in daylight: none seems lit. Only one of them is plugged in, so that one is
// on. The template wires the lamps straight to the answer.
#pragma once
#include "levels/framework/BaseLevel.h"

class Level_WhichLampIsOn : public BaseLevel {};
