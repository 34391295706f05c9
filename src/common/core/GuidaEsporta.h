#pragma once

#include "shell/core/TestiGuida.h"

// Help of the three export windows: the first paragraph says what each one exports,
// the other two are the same for all three.
namespace GuidaEsporta {

HelpText Clienti();
HelpText Modelli();
HelpText Rapporti();

} // namespace GuidaEsporta
