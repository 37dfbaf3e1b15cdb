#pragma once

// Hands the find dialog to the command receiver (Edit > Search).
void ProvideSearch();
