// Plays a scripted Reply onto an exchange: its delays, its chunks and the
// way it breaks off.
#pragma once

#include "http/exchange.h"
#include "http/http_message.h"

namespace zivazivu::http {

// Starts at once; the timers live with the exchange, so a client that goes
// away stops the rest of the script.
void play(Exchange& exchange, Reply reply);

} // namespace zivazivu::http
