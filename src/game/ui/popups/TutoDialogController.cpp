/*
 * Steps through the tutorial pages, with ShowStep keeping the current index and the one visible
 * page in line. Open starts again at the first page.
 */
#include "game/ui/popups/TutoDialogController.h"

#include "engine/core/Lists.h"
#include "game/core/GameManager.h"

namespace qv {

void TutoDialogController::Open()
{
    ShowStep(0);
    dialog->SetActive(true);
}

void TutoDialogController::Close()
{
    dialog->SetActive(false);
}

void TutoDialogController::ClickOnBack()
{
    ShowStep(std::max(currStep - 1, 0));
}

void TutoDialogController::ClickOnNext()
{
    // With 3 pages, Next on index 2 closes the tutorial.
    if (currStep + 1 < Count(steps))
        ShowStep(currStep + 1);
    else
        gameManager->CloseTuto();
}

void TutoDialogController::ShowStep(int step)
{
    currStep = step;
    for (int i = 0; i < Count(steps); ++i)
        steps[i]->SetActive(i == step);
}

} // namespace qv
