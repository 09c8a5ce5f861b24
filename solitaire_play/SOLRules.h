#pragma once
// The draw rule lives with the Klondike rules, where the shell can reach it.
#include "solitaire/SOLRules.h"
