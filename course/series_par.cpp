/*
 * Adds the course table's par over holes 1..holes; 0 holes gives 0.
 */
#include "course/series_par.h"

#include "course/course_table.h"

int SeriesPar(int holes) {
    int par = 0;
    for (int hole = 1; hole <= holes; ++hole) par += CourseTable()[hole].par;
    return par;
}
