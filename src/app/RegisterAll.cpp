#include "app/RegisterAll.h"

void RegisterAll() {}
