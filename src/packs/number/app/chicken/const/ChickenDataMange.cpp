/*
 * Draws and reads the round's number through one bag kept in the host app's state, so it outlives
 * a single layer.
 */
#include "packs/number/app/chicken/const/ChickenDataMange.h"

#include "host/app.h"

namespace number::chicken::ChickenDataMange {

ChickenNumberBag& bag() { return host::app().state<ChickenNumberBag>(); }
void ctor() { fnForInit(); }
void fnForInit() { randomNumber(); }
int randomNumber() { return bag().draw(); }
int getNumber() { return bag().get(); }

}  // namespace number::chicken::ChickenDataMange
