#pragma once
// STAND-IN bodies of the measurement screens' focus manager, whose header is
// in place but whose own work has not landed yet: the screen stack only keeps
// its layers. Delete each body here when its class lands.
