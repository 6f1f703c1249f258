// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/sockets_on_demand.h"

#include <QCoreApplication>
#include <QDir>

#include "net/local_address.h"
#include "rules/errors.h"

namespace quiranda {

namespace {

// The module's one entry point: a new component on Qt Network, owned by the caller.
using MakeSockets = SocketService* (*)();
// Must match the function's name in sockets_module.cpp letter for letter; extern "C" there keeps
// it unmangled, so resolve() can find it by this text.
constexpr const char* kEntryPoint = "quiranda_new_sockets";

}  // namespace

SocketsOnDemand::SocketsOnDemand(QStringList folders) : folders_(std::move(folders)) {}

// Members go in reverse order of declaration, so inner_ is destroyed before module_, the library
// its code came from.
SocketsOnDemand::~SocketsOnDemand() = default;

// Needs the application object to exist, since the program's folder is asked of it. The macro is a
// path relative to that folder: with "../lib/x", a program in /usr/bin gives /usr/lib/x once
// cleanPath has folded the "..".
QStringList SocketsOnDemand::programFolders() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + "/" QUIRANDA_MODULE_DIR)};
}

// Loads at most one component and keeps it; the members are mutable so that const questions can
// load it too. A failed call leaves inner_ empty, so the next call goes through the folders again.
SocketService& SocketsOnDemand::component() const {
    if (inner_) return *inner_;
    QStringList tried;
    for (const QString& folder : folders_) {
        // The name has no prefix or suffix; QLibrary tries the platform's own, such as ".so".
        module_.setFileName(QDir(folder).filePath(kModuleName));
        if (!module_.load()) {
            tried << module_.errorString();
            continue;
        }
        auto make = reinterpret_cast<MakeSockets>(module_.resolve(kEntryPoint));
        if (!make) {
            tried << module_.errorString();
            continue;
        }
        inner_.reset(make());
        // Events set before loading were only remembered; they are passed on before any caller can
        // listen or connect.
        inner_->setEvents(events_);
        return *inner_;
    }
    throw QuirandaError("The network module " + std::string(kModuleName) +
                        " cannot be loaded: " + tried.join("; ").toStdString());
}

// The settings are handed over on each call, not just after loading, so a change made since then
// reaches the next listen or connect.
SocketService& SocketsOnDemand::withSettings() const {
    SocketService& s = component();
    giveSettingsTo(s);
    return s;
}

void SocketsOnDemand::setEvents(SocketEvents* events) {
    events_ = events;
    if (inner_) inner_->setEvents(events);
}

// Listening, connecting and the listening addresses need the network: they load the module.
SocketHandle SocketsOnDemand::listen() {
    return withSettings().listen();
}

void SocketsOnDemand::connect() {
    withSettings().connect();
}

// The computer's own address needs no socket.
Bytes SocketsOnDemand::localAddress() const {
    return addressOfThisComputer();
}

Bytes SocketsOnDemand::listenAddresses() const {
    return withSettings().listenAddresses();
}

// Everything else works on a socket that was listened for or connected first: before the module
// is loaded there is none, and these answer as the component does then.
SocketHandle SocketsOnDemand::accept() {
    return inner_ ? inner_->accept() : 0;
}

void SocketsOnDemand::sendText(std::string_view text) {
    if (inner_) inner_->sendText(text);
}

Bytes SocketsOnDemand::receiveText() {
    // This read does not pass through withSettings(), so the length limit is copied here each time
    // and a change counts from the next read.
    if (!inner_) return Bytes();
    inner_->MaximumReceiveLength = MaximumReceiveLength;
    return inner_->receiveText();
}

void SocketsOnDemand::disconnect() {
    if (inner_) inner_->disconnect();
}

void SocketsOnDemand::cancelListen() {
    if (inner_) inner_->cancelListen();
}

bool SocketsOnDemand::hasConnectedSocket() const {
    return inner_ && inner_->hasConnectedSocket();
}

bool SocketsOnDemand::hasListeningSocket() const {
    return inner_ && inner_->hasListeningSocket();
}

bool SocketsOnDemand::hasPendingConnection() const {
    return inner_ && inner_->hasPendingConnection();
}

SocketHandle SocketsOnDemand::listeningHandle() const {
    return inner_ ? inner_->listeningHandle() : 0;
}

SocketHandle SocketsOnDemand::connectedHandle() const {
    return inner_ ? inner_->connectedHandle() : 0;
}

void SocketsOnDemand::setCurrentSocket(SocketHandle socket) {
    if (inner_) inner_->setCurrentSocket(socket);
}

Bytes SocketsOnDemand::peerAddress(SocketHandle socket) const {
    return inner_ ? inner_->peerAddress(socket) : Bytes();
}

Bytes SocketsOnDemand::peerPort(SocketHandle socket) const {
    return inner_ ? inner_->peerPort(socket) : Bytes();
}

// With no component the port is the text "0", while peerAddress() and peerPort() give empty bytes.
Bytes SocketsOnDemand::localPort(SocketHandle socket) const {
    return inner_ ? inner_->localPort(socket) : Bytes("0");
}

}  // namespace quiranda
