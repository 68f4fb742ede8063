#pragma once
// Serving a class from this process over the session bus (a local server). The program
// identifier is the well-known bus name; the class factory is the object factoryPath(progId)
// ("/QNEditor/Documento") with interface talven.automation.ClassFactory, whose CreateInstance
// makes a new object for each call and returns its path. Every object answers
// talven.automation.Dispatch (GetIDsOfNames, Invoke, Release) and, under the program identifier
// as interface name, its members with their own D-Bus types (properties as D-Bus properties).
// An object answers only the client that created it, and lives until that client releases it or
// its connection goes.
//
//   com::LocalServer server(QDBusConnection::sessionBus(), {"QNEditor.Documento",
//                           automation::kMiembrosDocumento, [] { return nuevoDocumento(); }});
//   server.start();  // the name is already owned by the single-instance check
//
// The factory's object may hand the server a deleter of its own (a shared_ptr's) when releasing
// must do more than destroy it.

#include "com/member_table.h"
#include "oleaut/dispatch.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <set>

namespace com {

struct LocalClassServer {
    QString progId;
    MemberTable members;
    std::function<oleaut::DispatchPtr()> create;
};

class LocalServer : public QObject {
    Q_OBJECT
public:
    LocalServer(QDBusConnection connection, LocalClassServer served, QObject* parent = nullptr);
    ~LocalServer() override;

    // Takes the program identifier as bus name, for a process that does not own it yet; false
    // when another process owns it.
    bool requestName();
    // Publishes the class factory; false when the path is taken.
    bool start();

    int objectCount() const { return static_cast<int>(m_objects.size()); }

signals:
    void objectReleased();
    void lastObjectReleased();

private:
    QDBusConnection m_connection;
    LocalClassServer m_served;
    std::set<QString> m_objects;
    bool m_started = false;
};

}  // namespace com
