#pragma once

// Resource ids, shared by parvelo.rc(.in) and the code.
#define PARVELO_ICON 1
