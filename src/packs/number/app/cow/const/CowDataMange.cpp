/*
 * Forwards to one bag in the app state: ctor draws through fnForInit and randomNumber, while
 * getNumber only reads back.
 */
#include "packs/number/app/cow/const/CowDataMange.h"

#include "host/app.h"

namespace number::cow::CowDataMange {

CowNumberBag& bag() { return host::app().state<CowNumberBag>(); }
void ctor() { fnForInit(); }
void fnForInit() { randomNumber(); }
int randomNumber() { return bag().draw(); }
int getNumber() { return bag().get(); }

}  // namespace number::cow::CowDataMange
