// An empty marker that levels look up by type to find objects of their own choosing.
#pragma once
#include "engine/core/Component.h"

class SelfDefine : public tv::Component {};
