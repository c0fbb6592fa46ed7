// Qt above the platform, by the lower-case name of the header.
#include "app/document_class.h"

#include <qwidget.h>
