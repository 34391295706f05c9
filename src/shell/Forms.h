#pragma once

// Registers every window for creation, in the program's fixed order (login first).
void RegisterForms();
