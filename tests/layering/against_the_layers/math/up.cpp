// A core that reaches up into the application.
#include "app/document_class.h"
