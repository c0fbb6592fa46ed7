// A relative path out of the folder and up into the application.
#include "../app/document_class.h"
