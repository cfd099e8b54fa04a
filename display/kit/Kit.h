#pragma once
// The GUI kit layer of the display programs: the classes and runtime calls
// the display units derive from and call, built for this system.
//
// Names. The display code's call names are the contract:
// - a kit class keeps its name (CoreTimer, CoreGroup, ViewsText);
// - Class_Method(obj, ...) is the member obj->Method(...);
//   Class__Method(obj, ...) is the same member, virtual, reached through the
//   object's method table (the C++ vtable); a class declares its virtual
//   members in the slot order of its class;
// - property accessors are members OnGet<Property> and OnSet<Property>;
//   properties without a setter are public fields;
// - runtime calls keep their names as free functions (EwSignal,
//   EwGetAutoObject, EwNewStringFloat, ...);
// - what the kit needs and has no given name gets a plain name of our own,
//   prefixed Kit (KitObject, KitString, KitNew, KitGetTicks).
// __Init is the C++ constructor (base part first), __Done the destructor
// (derived part first), __ReInit the virtual KitObject::ReInit.
//
// Threads. Every kit call runs on the GUI thread; the kit holds no locks.
//
// Object lifetime: mark and sweep, run by EwReclaimMemory between passes of
// the main loop, when no object is held only by C++ locals. Roots are the
// locked objects (EwLockObject) and every reference field (KitRef, KitSlot,
// KitPropRef) that lies outside all kit objects: program globals, queued
// signals, locals of a test. From there reclamation follows the reference
// fields inside the objects it reaches; a reference into an embedded object
// reaches the object that contains it. Not roots, and dropped with the
// object they name: the auto-object table, observer lists, running timers
// and registries the programs keep with plain pointers. Cycles (a child's
// slot back to its owner) need no care. Reference counting was not chosen
// because it leaks such cycles unless every back reference is weak.
// Keep references to kit objects in reference fields of kit objects, never
// in containers of them (those elements would be roots).

#include "kit/core/Core.h"
#include "kit/effects/Effects.h"
#include "kit/graphics/Graphics.h"
#include "kit/resources/Resources.h"
#include "kit/templates/Templates.h"
#include "kit/views/Views.h"
#include "kit/widgetset/WidgetSet.h"
#include "kit/rte/Rte.h"
