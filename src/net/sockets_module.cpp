// SPDX-License-Identifier: GPL-3.0-or-later
// The network module of the window: the socket component on Qt Network, made on request by
// SocketsOnDemand once the table first needs the network.
#include "net/qt_sockets.h"

extern "C" Q_DECL_EXPORT quiranda::SocketService* quiranda_new_sockets() {
    return new quiranda::QtSockets;
}
