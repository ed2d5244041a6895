// "Name three days in a row without naming a day of the week": yesterday, today and tomorrow.
// The template wires the answer cards straight to the answer.
#pragma once
#include "levels/framework/BaseLevel.h"

class Level_YesterdayName : public BaseLevel {};
