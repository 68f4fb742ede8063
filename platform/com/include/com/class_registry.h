#pragma once
// Classes in the registry's class root:
//
//   CLSID\{clsid}                    default: the class name
//   CLSID\{clsid}\InprocServer32     default: the library's path; ThreadingModel
//   CLSID\{clsid}\LocalServer32      default: the executable's command line
//   CLSID\{clsid}\ProgID             default: the program identifier
//   CLSID\{clsid}\TypeLib            default: {libid}
//   CLSID\{clsid}\AppID              string value on the class key: {appid}
//   <ProgID>\CLSID                   default: {clsid}
//
// A local server is also written as a D-Bus service, $XDG_DATA_HOME/dbus-1/services/
// <ProgID>.service, whose well-known name is the program identifier and whose command starts the
// executable with the automation switch; so creating an object when no server runs starts one.

#include "com/guid.h"

#include <QString>

#include <optional>

namespace com {

struct InprocClass {
    CLSID clsid;
    QString name;
    QString progId;
    QString libraryPath;
    GUID libid;  // null: no type library
    QString threadingModel = QStringLiteral("Apartment");
};

struct LocalClass {
    CLSID clsid;
    QString name;
    QString progId;
    QString executablePath;
    GUID appid;  // null: none
    GUID libid;  // null: no type library
};

// The switch with which the bus starts a local server.
inline const QString kAutomationSwitch = QStringLiteral("/Automation");

void registerInprocClass(const InprocClass& c);
// Writes the class keys and the D-Bus service file; false when the service file cannot be
// written (the keys are written all the same).
bool registerLocalClass(const LocalClass& c);
// Removes the class keys, its program identifier and, for a local server, its service file.
void unregisterClass(const CLSID& clsid);

// Where a registered class is served.
struct ClassLocation {
    QString progId;
    QString inprocLibrary;  // empty when not in-process
    bool localServer = false;
};
std::optional<ClassLocation> findClass(const CLSID& clsid);

// The D-Bus service file of a program identifier.
QString serviceFilePath(const QString& progId);
// The object path of a local server's class factory: "/QNEditor/Documento" for
// "QNEditor.Documento".
QString factoryPath(const QString& progId);

}  // namespace com
