#pragma once
// The shell's "open" verb for a hyperlink's target and its program lookup (FindExecutable,
// ShellExecute). A target is an address with a scheme ("http://...", "mailto:...") or a file
// path, bare or in the double quotes that file links are stored in. The desktop's MIME
// associations say which program opens what (xdg-mime); a program is a desktop entry, started
// with the target as its argument; mail goes to the desktop's mail program (xdg-email).
//
// Everything that reaches the desktop goes through one Opener, which tests replace so that no
// program is started.

#include <QString>

namespace shell {

class Opener {
public:
    virtual ~Opener() = default;
    // The desktop entry ("firefox-esr.desktop") that opens `mimeType` ("text/html",
    // "x-scheme-handler/https"); empty when none is associated.
    virtual QString defaultApplication(const QString& mimeType);
    // Starts the desktop entry `program` with `argument` (an address or a path) and does not
    // wait for it; false when it cannot be started.
    virtual bool launch(const QString& program, const QString& argument);
    // A new message to the address of a "mailto:" target in the desktop's mail program; false
    // when there is no mail program or it cannot be started.
    virtual bool composeMail(const QString& mailto);

    // Puts `opener` in use (null: the desktop's again); returns the one in use before.
    static Opener* install(Opener* opener);
    static Opener& current();
};

// The program that opens `target`: an address by its scheme, a file by its type; empty when the
// desktop has none (also for a file that does not exist).
QString FindExecutable(const QString& target);
// The program that opens web pages: the one associated with HTML files.
QString FindWebBrowser();
// Runs `program` on `target` (an address as it is, a file as its path without quotes).
bool ShellExecuteOpen(const QString& program, const QString& target);
// The "open" verb on a "mailto:" target.
bool ShellExecuteMail(const QString& target);

}  // namespace shell
