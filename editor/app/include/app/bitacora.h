#pragma once
// The editor's log: one line per call, appended to qneditor.txt in the user data folder as
// "<%d/%m/%Y - %H:%M.%S> - <version> - <message>\r\n". Arguments are printf-style; texts are
// passed as UTF-8 (qUtf8Printable).

// Writes only when the log flag (g_bBitacora) is set.
void Bitacora(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// Always writes: failures.
void BitacoraSiempre(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// The version text of the log lines, "2, 7, 1, 0".
extern const char* const kVersionBitacora;
