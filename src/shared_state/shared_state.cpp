#include "shared_state/shared_state.h"
