#pragma once

// Everything a timed sequence needs.
#include "engine/co/Co.h"
#include "engine/co/Coroutine.h"
#include "engine/co/NextFrame.h"
#include "engine/co/WaitForEndOfFrame.h"
#include "engine/co/WaitForFixedUpdate.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/co/WaitForSecondsRealtime.h"
#include "engine/co/WaitUntil.h"
#include "engine/co/WaitWhile.h"
