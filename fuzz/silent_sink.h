#pragma once
// A message sink for fuzzing: messages are expected on bad input and are not shown.

#include "base/messages.h"

using SilentSink = SilentMessageSink;
