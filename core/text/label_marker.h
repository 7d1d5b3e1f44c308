// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a label, unit or note of the library's tables that the windows show in the user's
// language. To the library, the engine and the console tools it is the text itself, so what they
// print stays as it is; the front end's catalogue tool reads the mark and the windows translate
// the text in the context "varmkalk::core".
#define VARMKALK_LABEL(text) text
